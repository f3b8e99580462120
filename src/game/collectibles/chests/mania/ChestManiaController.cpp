/*
 * Runs the popup of the chest-mania event. Opening it checks whether the event should close, then
 * fills the texts, the store art and the chest picture in _state and sends that to the window.
 * Each update then renews just the remaining time in the same state, so SetView has to run first
 * for the rest to be there.
 */
#include "game/collectibles/chests/mania/ChestManiaController.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "core/extensions/DateTimeExtensions.h"
#include "events/core/EventAddOns.h"
#include "events/core/EventService.h"
#include "events/core/EventSettings.h"
#include "net/Countdown.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(ChestManiaController);
REGISTER_WINDOW_KIND(ChestManiaEvent, {.PopupRank = 61});

void ChestManiaController::OnWindowBound() {
    // Both buttons do the same: the popup only informs, so confirming it has no effect beyond
    // closing.
    On(ChestManiaView::EventButtonPressed, &ChestManiaController::ClosePopup);
    On("CLOSE", &ChestManiaController::ClosePopup);
}

void ChestManiaController::ClosePopup() {
    _orchestrator->Close<ChestManiaController>();
}

void ChestManiaController::OnOpen() {
    if (_eventService->CheckIfShouldClose(TlEventType::ChestMania))
        ClosePopup();
    SetView();
}

// Worked out from the event's end on each call, so no remaining time is stored that could drift
// from the clock.
std::string ChestManiaController::TimeLeft() const {
    const TimeSpan left = Countdown::Left(_eventService->GetEventEnd(TlEventType::ChestMania));
    return Localize("EndsIn", DateTimeExtensions::ToShortTimeString(left));
}

void ChestManiaController::SetView() {
    _state.StoreView.Address = ObjectStorageAddress::EventMain(TlEventType::ChestMania);
    ChestManiaViewViewData& view = _state.ChestViewData;
    view.Title = Localization::Instance().GetValue("ChestMania");
    view.SubTitle = Localization::Instance().GetValue("SpinAndWinChests");
    // The picture needs three things in turn: the event's data, a path for its chest kind and a
    // loaded sprite. If one is absent, view.Chest keeps its former value. For a SILVER chest the
    // path is ChestSilverPath; a kind other than the three gives null and loads nothing.
    if (const auto* mania = _eventService->GetAdditionalDataTyped<EventChestManiaData>(TlEventType::ChestMania)) {
        const EventRewardImages& images = _eventSettings->EventRewardImages;
        const SpriteSheetAddress* path = mania->ChestType == ChestType::GOLD     ? &images.ChestGoldPath
                                         : mania->ChestType == ChestType::SILVER ? &images.ChestSilverPath
                                         : mania->ChestType == ChestType::BRONZE ? &images.ChestBronzePath
                                                                                 : nullptr;
        if (path)
            if (const auto loaded = _sprites->GetOrLoadSync(*path))
                view.Chest = loaded->Sprite;
    }
    view.TimeLeft = TimeLeft();
    SetState(_state);
}

// The whole state is sent again, though only the time is new; titles and pictures are those
// SetView left in _state.
void ChestManiaController::OnUpdate() {
    _state.ChestViewData.TimeLeft = TimeLeft();
    SetState(_state);
}

void ChestManiaController::OnClose() {
    // Hands over to the main mechanic once the popup closes, so that its check for popups and auto
    // spin runs then.
    _mainMechanic->CheckPopupsAndTryAutoSpin();
}
