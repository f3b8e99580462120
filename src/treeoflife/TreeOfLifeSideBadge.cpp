/*
 * Registers the tree of life's badge with its press handler, and redraws it on Update and whenever
 * the ticket balance changes. A press opens the tree only once the room is unlocked.
 */
#include "treeoflife/TreeOfLifeSideBadge.h"

#include "assets/settings/TolServiceSettings.h"
#include "data/ProfileDataService.h"
#include "economy/CurrencySignals.h"
#include "game/boardgame/BoardGameSideBadge.h"
#include "treeoflife/TolCache.h"
#include "ui/windows/UiOrchestrator.h"

class TreeOfLifeController;

REGISTER_SERVICE(TreeOfLifeSideBadge);

void TreeOfLifeSideBadge::Initialize() {
    RegisterRoom("tree of life", 100, 50, "TreeOfLifeBadge",
                 [this](const PlayroomBadgeViewData& data) { OnPressed(data); });
    _signal->Subscribe<CurrencyChanged>(this, &TreeOfLifeSideBadge::OnCurrencyChanged);
}

void TreeOfLifeSideBadge::Update() {
    FillBadge(_slot, [this](PlayroomBadgeViewData& data) { return GetTreeOfLifeBadgeState(data); });
}

// Changes in currencies other than tickets are dropped at once. A ticket change also refreshes the
// board game's badge, its event pointer first.
void TreeOfLifeSideBadge::OnCurrencyChanged(const CurrencyChanged& signal) {
    if (signal.Operation.Currency.Type != CurrencyType::Tickets)
        return;
    Update();
    _boardGameBadge->SetBoardGameEventPointer();
    _boardGameBadge->Update();
    Update();
}

// A press on a locked room ends before anything opens, so TolSeen stays as it was. The profile may
// have no TolCache, hence the check before marking it.
void TreeOfLifeSideBadge::OnPressed(const PlayroomBadgeViewData& data) {
    if (!RoomUnlocked(data, PlayroomRoom::TreeOfLife, _tolSettings->TreeOfLifeUnlockTickets))
        return;
    const auto profile = _profiles->GetProfileData();
    _orchestrator->Open<TreeOfLifeController>();
    if (const auto tol = profile->Part<TolCache>())
        tol->TolSeen = true;
}
