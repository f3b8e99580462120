/*
 * Gives every tab's scene its data, whichever tab is selected, and leaves it to the tab group to
 * switch between them.
 */
#include "game/altbuilding/scenes/AltSceneSelector.h"

REGISTER_COMPONENT(AltSceneSelector);

void AltSceneSelector::SetState(const std::shared_ptr<ViewData>& state) {
    RefreshUIView::SetState(state);
    if (!State)
        return;
    _main->SetState(State->MainSection);
    _character->SetState(State->CharacterSection);
    _location->SetState(State->LocationSection);
    _arrows->SetState(State->ArrowData);
    _tabGroup.States = {State->MainSection, State->CharacterSection, State->LocationSection};
}

// A tab name other than Main or Character gives the location scene, and so does an empty one.
AltLocationSceneView* AltSceneSelector::SelectedRoom() const {
    if (!State || State->SelectedTab == AltBuildingTab::Character)
        return nullptr;
    return State->SelectedTab == AltBuildingTab::Main ? _main.Get() : _location.Get();
}
