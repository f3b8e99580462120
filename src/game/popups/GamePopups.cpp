/*
 * Enters the game's checks into the popup chain, each as a name, a stage, a number and a callback
 * that returns a bool. Initialize decides nothing about what to show: a callback asks its service
 * when it is run, so it sees the state of that moment. Most of the work lies in those services;
 * task bonus claims and a requested puzzle piece are handled here, by opening a window through the
 * orchestrator. Chests and toolboxes are entered twice, under Unclaimed and under Side.
 */
#include "game/popups/GamePopups.h"

#include "engine/di/Service.h"
#include "events/buildingevent/ToolboxService.h"
#include "game/altbuilding/fame/windows/FameLevelUpController.h"
#include "game/altbuilding/services/AltRewardService.h"
#include "game/altbuilding/services/ChapterService.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/collectibles/chests/ChestService.h"
#include "game/collectibles/send/SendPuzzleController.h"
#include "game/engagement/notifications/NotificationHandler.h"
#include "game/engagement/notifications/NotificationRewardController.h"
#include "game/engagement/returning/ReturningRewardService.h"
#include "game/spinner/SpinBetService.h"
#include "shell/popups/InfoMsngrService.h"
#include "shell/popups/PopupChain.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(GamePopups);

void GamePopups::Initialize() {
    _chain->Add({"returning reward", PopupStage::News, 20, [this] { return _returningRewards->CheckRewardPopup(); }});
    AddUnclaimed();
    // Auto-select is asked first, and the unlock check runs only when it returns false, so one run
    // of this entry opens at most one of the two popups.
    _chain->Add({"bets", PopupStage::Announcements, 10,
                 [this] { return _bets->TryShowBetAutoSelect() || _bets->TryToShowBetUnlock(); }});
    _chain->Add({"board game unlocked", PopupStage::Announcements, 11,
                 [this] { return _boardGame->TryShowBoardGameEventUnlocked(false); }});
    // The notice goes out as a signal and the call returns nothing, so the entry answers false: it
    // has opened no popup.
    _chain->Add({"new bet", PopupStage::Quiet, 10, [this] {
                     _bets->TryToShowNewBetAvailableInfo(SpinnerType::Regular);
                     return false;
                 }});
    _chain->Add({"chests", PopupStage::Side, 20, [this] { return _chests->ShowUnclaimedChests(); }});
    _chain->Add({"toolboxes", PopupStage::Side, 25, [this] { return _toolboxes->ShowUnclaimedToolboxes(); }});
    _chain->Add({"fame level", PopupStage::Side, 30, [this] { return _fameLevelUp->TryShowFameLevelUp(); }});
    _chain->Add({"chapter completed", PopupStage::Side, 50, [this] {
                     if (!_chapterService->CanFinishAnyChapter())
                         return false;
                     _orchestrator->Open(UiBlueprintType::ChapterCompleted);
                     return true;
                 }});
}

void GamePopups::AddUnclaimed() {
    _chain->Add({"chests", PopupStage::Unclaimed, 10, [this] { return _chests->ShowUnclaimedChests(); }});
    _chain->Add({"task bonus", PopupStage::Unclaimed, 20, [this] { return TryShowUnclaimedTaskBonusRewards(); }});
    _chain->Add({"toolboxes", PopupStage::Unclaimed, 25, [this] { return _toolboxes->ShowUnclaimedToolboxes(); }});
    _chain->Add({"shared piece", PopupStage::Unclaimed, 30, [this] { return TrySharePuzzle(); }});
    _chain->Add({"notification reward", PopupStage::Unclaimed, 40,
                 [this] { return _notificationReward->ShowNotificationReward(); }});
    _chain->Add(
        {"notifications", PopupStage::Unclaimed, 50, [this] { return _notifications->CheckNotificationReward(); }});
}

// The claims are only read here, so each run opens the window again until the reward service
// returns an empty list.
bool GamePopups::TryShowUnclaimedTaskBonusRewards() {
    const std::vector<TaskBonusRewardData> claims = _altRewardService->GetTaskBonusRewardClaims();
    if (!claims.empty())
        _orchestrator->Open(UiBlueprintType::TaskBonusRewardClaim, claims);
    return !claims.empty();
}

bool GamePopups::TrySharePuzzle() {
    const std::shared_ptr<SharePuzzleTo>& share = _infoMsngr->SharePuzzleData;
    if (!share || share->UserId.empty())
        return false;
    _orchestrator->Open<SendPuzzleController>(*share);
    // An empty UserId is what the guard above takes for no request. Clearing it after Open makes
    // one request open one window; clearing it earlier would hand the window blank ids.
    share->UserId.clear();
    share->FbId.clear();
    return true;
}
