/*
 * Joins the scene pages to the loaders that hold their decorations. State is passed down to the
 * loader, and the location page also forwards questions about animations and requests to play
 * them.
 */
#include "game/altbuilding/scenes/AltSceneViews.h"

#include "game/altbuilding/decor/DecorViewGroupLoader.h"

REGISTER_COMPONENT(AltLocationSceneView);
REGISTER_COMPONENT(AltMainSceneView);
REGISTER_COMPONENT(AltCharacterSceneView);

// Defined here, where DecorViewGroupLoader is a complete type; the header only declares it.
AltLocationSceneView::AltLocationSceneView() = default;

void AltLocationSceneView::SetState(const std::shared_ptr<ViewData>& state) {
    RefreshUIView::SetState(state);
    // Renders outright, so that a replaced Location reaches the loader even if the state object is
    // the same one.
    if (State)
        Render();
}

void AltLocationSceneView::Render() {
    _locationLoader->SetState(State->Location);
}

ClipPtr AltLocationSceneView::CanPlayAnimation(const DecorAnimationAddress& address) const {
    return _locationLoader->CanPlayAnimation(address);
}

void AltLocationSceneView::PlayAnimation(const DecorAnimationAddress& address, const AnimationClip& clip) const {
    _locationLoader->PlayAnimation(address, clip);
}

AltCharacterSceneView::AltCharacterSceneView() = default;

void AltCharacterSceneView::SetState(const std::shared_ptr<ViewData>& state) {
    RefreshUIView::SetState(state);
    if (State)
        _charaLoader->SetState(State->Character);
}
