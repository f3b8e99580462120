#include "treeoflife/TreeOfLifeSideBadge.h"

#include "assets/settings/TolServiceSettings.h"
#include "data/ProfileDataService.h"
#include "economy/Currencies.h"
#include "economy/CurrencySignals.h"
#include "engine/di/SignalBus.h"
#include "shell/alerts/AlertController.h"
#include "treeoflife/TolCache.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

class TreeOfLifeController;

REGISTER_SERVICE(TreeOfLifeSideBadge);

void TreeOfLifeSideBadge::Initialize() {
    _badges->Add(
        {.Name = "tree of life",
         .Order = 100,
         .Places = {{SideColumn::Right, 50, [this](SideBadgeColumn& column) { column.Add("TreeOfLifeBadge", _slot); }}},
         .Refresh = [this] { Update(); },
         .Bind =
             [this](UIEventDispatcher& events) {
                 EventDispatcherExtensions::Subscribe<PlayroomBadgeViewData>(
                     events, this, PlayroomBadgeView::EventPressed,
                     [this](const PlayroomBadgeViewData& data) { OnPressed(data); });
             }});
    _signal->Subscribe<CurrencyChanged>(this, &TreeOfLifeSideBadge::OnCurrencyChanged);
}

void TreeOfLifeSideBadge::Update() {
    FillBadge(_slot, [this](PlayroomBadgeViewData& data) { return GetTreeOfLifeBadgeState(data); });
}

void TreeOfLifeSideBadge::OnCurrencyChanged(const CurrencyChanged& signal) {
    // TODO(buildingevent): the building event's pointer
    // TODO(playroom): the board game's pointer and badge, between the two refreshes of the playroom badges
    if (signal.Operation.Currency.Type != CurrencyType::Tickets)
        return;
    Update();
    Update();
}

void TreeOfLifeSideBadge::OnPressed(const PlayroomBadgeViewData& data) {
    const auto profile = _profiles->GetProfileData();
    if (data.RoomType != PlayroomRoom::TreeOfLife || !profile || !profile->Currencies)
        return;
    if (profile->Currencies->Tickets < _tolSettings->TreeOfLifeUnlockTickets) {
        _alerts->ShowAlert(
            Localize("EventLockedTickets", _tolSettings->TreeOfLifeUnlockTickets, "<sprite name=\"Stars\">"),
            AlertType::Error);
        return;
    }
    _orchestrator->Open<TreeOfLifeController>();
    if (profile->TolCache)
        profile->TolCache->TolSeen = true;
}
