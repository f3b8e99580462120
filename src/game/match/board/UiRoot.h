#pragma once

#include "engine/scene/Child.h"
#include "game/match/board/IUI.h"

class Pairtile;
class Templates;

/// The parent of the board, which is made for the first level and serves every later one.
class Popups : public Component {
public:
    IUI<::Pairtile>& Pairtile();

private:
    Inject<Templates> _templates;
    std::unique_ptr<IUI<::Pairtile>> _pairtile;
};

/// Where levels are drawn, apart from the windows. The main scene's container holds it.
class UiRoot : public Component {
public:
    Pairtile& Board() const { return *Popups->Pairtile().Get(); }

    Child<::Popups> Popups;
    /// Swallows every touch while it is active.
    OptionalChild<SceneObject> TouchBlocker{"TouchBlocker"};
};
