/*
 * Registers the star wheel's badge with its press handler, refreshes it when a currency that
 * concerns it changes, and opens the token wheel on a press if the room is unlocked.
 */
#include "game/spinner/tokenwheel/StarWheelSideBadge.h"

#include "data/settings/GameSettingsSettings.h"
#include "economy/CurrencySignals.h"
#include "game/spinner/tokenwheel/TokenWheelController.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(StarWheelSideBadge);

void StarWheelSideBadge::Initialize() {
    RegisterRoom("star wheel", 105, 60, "StarWheelBadge",
                 [this](const PlayroomBadgeViewData& data) { OnPressed(data); });
    _signal->Subscribe<CurrencyChanged>(this, &StarWheelSideBadge::OnCurrencyChanged);
}

void StarWheelSideBadge::Update() {
    // GetStarWheelBadgeState decides whether there is something to show, and it returns false for
    // now, so the data is left unfilled.
    FillBadge(_slot, [this](PlayroomBadgeViewData& data) { return GetStarWheelBadgeState(data); });
}

void StarWheelSideBadge::OnCurrencyChanged(const CurrencyChanged& signal) {
    // The board game's badge hears Energy and Rolls itself.
    switch (signal.Operation.Currency.Type) {
    // Tickets and spin tokens share one refresh. Changes of other currencies are ignored.
    case CurrencyType::Tickets:
    case CurrencyType::SpinToken: Update(); break;
    default: break;
    }
}

void StarWheelSideBadge::OnPressed(const PlayroomBadgeViewData& data) {
    // The unlock threshold is read from the settings at each press, not kept from the
    // registration.
    if (RoomUnlocked(data, PlayroomRoom::TokenWheel, _gameSettings->StarTokenUnlock))
        _orchestrator->Open<TokenWheelController>();
}
