#pragma once

#include "engine/scene/Child.h"

class Animator;
class AudioController;

/// The cover behind which a level begins and ends. It takes every touch while it comes and covers, and while it draws
/// back only those on what it still covers.
class PairtileTransition : public Component {
public:
    PairtileTransition();

    /// The cover comes over the screen.
    Async<> Close();
    Async<> Open();

private:
    Async<> Run(std::string_view trigger);
    void TakeTouches(bool takes);

    Child<Animator> _animator;
    Inject<AudioController> _audioController;
};
