#pragma once

#include "engine/scene/Child.h"

class Animator;
class AudioController;

/// The cover behind which a level begins and ends. It takes every touch while it is active.
class PairtileTransition : public Component {
public:
    PairtileTransition();

    /// The cover comes over the screen.
    Async<> Close();
    Async<> Open();

private:
    Async<> Run(std::string_view trigger);

    Child<Animator> _animator;
    Inject<AudioController> _audioController;
};
