/*
 * Fills a popup with the badges that have a sprite and announces the one pressed. Opening rebuilds
 * the list, a press closes the popup and fires the signal, and sprites that arrive later are put
 * into the list and shown again.
 */
#include "social/teams/edit/TeamBadgeChooserController.h"

#include "social/teams/edit/TeamBadgeLoader.h"
#include "social/teams/edit/TeamEditSignals.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(TeamBadgeChooserController);
REGISTER_WINDOW_KIND(TeamBadgeChooser, {.SubPopup = true});

void TeamBadgeChooserController::Open(const std::any& parameters) {
    // The state outlives the window, so without clearing, a second opening would list the badges
    // twice.
    _state.TeamBadgeEntryData.clear();
    // Numbers without a sprite are left out: of 0 to 3 with 2 missing, the list holds 0, 1 and 3.
    for (int id = 0; id < _loader->GetBadgeCount(); ++id)
        if (SpritePtr sprite; _loader->GetSpriteFromID(id, sprite))
            _state.TeamBadgeEntryData.push_back({id, sprite});
    SetState(_state);
    WiredController::Open(parameters);
}

void TeamBadgeChooserController::OnOpen() {
    SetState(_state);
}

void TeamBadgeChooserController::OnWindowBound() {
    On("CLOSE", &TeamBadgeChooserController::ClosePopup);
    On(TeamBadgeEntry::EventChosen, &TeamBadgeChooserController::OnBadgeChosenClick);
}

void TeamBadgeChooserController::ClosePopup() {
    _orchestrator->Close<TeamBadgeChooserController>();
}

// The popup is told to close before the signal fires, so listeners run after that request.
void TeamBadgeChooserController::OnBadgeChosenClick(const TeamBadgeEntryViewData& entry) {
    ClosePopup();
    _signal->Fire(TeamBadgeChosenSignal{entry.ID});
}

void TeamBadgeChooserController::OnRetrieved(const TeamBadgeIcon& value, const int& key, CacheResult result) {
    // A failed load keeps the sprite already shown.
    if (result.Success)
        ApplyBadgeIcon(value.ID, value.Icon);
}

void TeamBadgeChooserController::ApplyBadgeIcon(int id, const SpritePtr& sprite) {
    if (id < 0 || id >= static_cast<int>(_state.TeamBadgeEntryData.size()))
        return;
    _state.TeamBadgeEntryData[id].Sprite = sprite;
    SetState(_state);
}
