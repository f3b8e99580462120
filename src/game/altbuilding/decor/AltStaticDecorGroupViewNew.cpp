/*
 * Gives each decoration slot of a room a view of its setting, and finds slots for animations and
 * effects. ShowDecors goes through the virtual GetDecorTransform, so both kinds of room share it.
 * One kind shows its slots as soon as it gets a state; the other waits for Render.
 */
#include "game/altbuilding/decor/AltStaticDecorGroupViewNew.h"

#include "engine/animation/AnimationPlayer.h"
#include "game/altbuilding/decor/AltBuildingView.h"
#include "game/altbuilding/decor/AltDecorButtonGroupNew.h"

REGISTER_COMPONENT(AltStaticDecorGroupView);

void AltStaticDecorGroupView::SetState(const std::shared_ptr<ViewData>& state) {
    RefreshUIView::SetState(state);
    if (State)
        ShowDecors();
}

void AltStaticDecorGroupView::ShowDecors() const {
    for (const auto& decor : State->Decors)
        if (SceneObject* slot = GetDecorTransform(decor->DecorView.Data.Address.Slot)) {
            // Rooms that bring their own views get them back here; in the others the first pass
            // adds one and later passes reuse it.
            auto& view = slot->GetOrAddComponent<AltBuildingView>();
            view.SetState(decor);
            view.Render();
        }
}

SceneObject* AltStaticDecorGroupView::GetDecorTransform(const StringHash& slot) const {
    for (const AltBuildingView* view : Object().GetComponentsInChildren<AltBuildingView>())
        if (view->Object().Name() == slot.Value())
            return &view->Object();
    return nullptr;
}

AnimationPlayer* AltStaticDecorGroupView::GetViewAnimation(const StringHash& slot) const {
    const SceneObject* root = GetDecorTransform(slot);
    return root ? root->GetComponent<AnimationPlayer>() : nullptr;
}

void AltStaticDecorGroupViewNew::Render() {
    ShowDecors();
}

SceneObject* AltStaticDecorGroupViewNew::GetDecorTransform(const StringHash& slot) const {
    return slot.NoValue() ? nullptr : Object().Find(slot.Value());
}

std::vector<TargetData> AltStaticDecorGroupViewNew::GetTargetPositions() const {
    std::vector<TargetData> targets;
    const SceneObject* icons = Object().Find("DecorIcons");
    // The targets are parts of the buttons, which may still be kept back, so the buttons are made
    // before they are searched.
    if (auto* buttons = icons ? icons->GetComponent<AltDecorButtonGroupNew>() : nullptr)
        buttons->MakeButtons();
    if (icons)
        for (const SceneObject* button : icons->Children())
            if (const SceneObject* target = button->Find("target"))
                targets.push_back({button->Name(), target->WorldPosition()});
    return targets;
}
