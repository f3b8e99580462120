#include "game/spinner/tokenwheel/StarWheelSideBadge.h"

#include "data/ProfileDataService.h"
#include "economy/Currencies.h"
#include "economy/CurrencySignals.h"
#include "economy/settings/GameSettings.h"
#include "engine/di/SignalBus.h"
#include "game/spinner/tokenwheel/TokenWheelController.h"
#include "shell/alerts/AlertController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(StarWheelSideBadge);

void StarWheelSideBadge::Initialize() {
    _badges->Add(
        {.Name = "star wheel",
         .Order = 105,
         .Places = {{SideColumn::Right, 60, [this](SideBadgeColumn& column) { column.Add("StarWheelBadge", _slot); }}},
         .Refresh = [this] { Update(); },
         .Bind =
             [this](UIEventDispatcher& events) {
                 EventDispatcherExtensions::Subscribe<PlayroomBadgeViewData>(
                     events, this, PlayroomBadgeView::EventPressed,
                     [this](const PlayroomBadgeViewData& data) { OnPressed(data); });
             }});
    _signal->Subscribe<CurrencyChanged>(this, &StarWheelSideBadge::OnCurrencyChanged);
}

void StarWheelSideBadge::Update() {
    FillBadge(_slot, [this](PlayroomBadgeViewData& data) { return GetStarWheelBadgeState(data); });
}

void StarWheelSideBadge::OnCurrencyChanged(const CurrencyChanged& signal) {
    // TODO(playroom): Energy and Rolls refresh the board game's badge
    switch (signal.Operation.Currency.Type) {
    case CurrencyType::Tickets:
        Update();
        Update();
        break;
    case CurrencyType::SpinToken: Update(); break;
    default: break;
    }
}

void StarWheelSideBadge::OnPressed(const PlayroomBadgeViewData& data) {
    const auto profile = _profiles->GetProfileData();
    if (data.RoomType != PlayroomRoom::TokenWheel || !profile || !profile->Currencies)
        return;
    if (profile->Currencies->Tickets >= _gameSettings->StarTokenUnlock)
        _orchestrator->Open<TokenWheelController>();
    else
        _alerts->ShowAlert(Localize("EventLockedTickets", _gameSettings->StarTokenUnlock, "<sprite name=\"Stars\">"),
                           AlertType::Error);
}
