/*
 * Spreads the window's section record over the sections. SectionActivationView passes the active
 * bits, the jump flag and the focused index to each SectionView, which sets the focus of the
 * windows below it and signals when it becomes active. SectionPositionView stands apart and only
 * places its object.
 */
#include "shell/sections/SectionView.h"

#include "engine/base/Markup.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/ComponentSearch.h"
#include "ui/windows/IIsFocused.h"
#include "ui/windows/SectionsState.h"

REGISTER_COMPONENT(SectionView);
REGISTER_COMPONENT(SectionActivationView);
REGISTER_COMPONENT(SectionPositionView);

void SectionView::Configure(const Markup& markup) {
    markup.Read("index", _position);
}

void SectionView::Render() {
    for (IIsFocused* window : ComponentsBelow<IIsFocused>(Object()))
        window->IsFocused = State.FocusedIndex == _position;

    // CurrentPos 2 has bit 1 set, so the section with index 1 is active. During a long jump all of
    // them are.
    const bool active = (State.CurrentPos & 1 << _position) != 0 || State.GoingToSection;
    // Fires only on the change from inactive to active. The exchange stands first so that a
    // section turning inactive is remembered as well.
    if (!std::exchange(_wasActive, active) && active)
        _signal->Fire(OnSectionActivatedSignal{_position});
}

void SectionActivationView::OnCreated() {
    for (const SceneObject* section : Object().Children())
        _sectionViews.emplace_back(section->RequireComponent<SectionView>());
}

void SectionActivationView::SetState(const std::shared_ptr<ViewData>& state) {
    // The same record again needs no work: changes inside it arrive through its UpdateState event.
    if (state == State)
        return;
    ObjectUIView::SetState(state);
    UpdateState();
}

void SectionActivationView::UpdateState() {
    for (const auto& section : _sectionViews)
        section->SetState({State->Active, State->GoingToSection, State->FocusedIndex});
}

void SectionActivationView::Refresh() {
    for (const auto& section : _sectionViews)
        section->Refresh();
}

void SectionPositionView::Render() {
    Object().SetAnchoredPosition({static_cast<float>(State.Position), Object().AnchoredPosition().Y});
}
