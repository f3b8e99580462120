#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"

class AltRewardService;
class ChapterService;
class ChestService;
class FameLevelUpController;
class InfoMsngrService;
class NotificationHandler;
class NotificationRewardController;
class PopupChain;
class ReturningRewardService;
class SpinBetService;
class UiOrchestrator;

/// The game's popups at the pauses of play: won chests, task bonuses, a piece a friend asked for, the rewards of
/// notifications, the bets; and beside the building, fame and a finished chapter.
class GamePopups final : public Owner, public IInitializable {
public:
    void Initialize() override;
    bool TryShowUnclaimedTaskBonusRewards();

private:
    void AddUnclaimed();
    bool TrySharePuzzle();

    Inject<PopupChain> _chain;
    Inject<class ToolboxService> _toolboxes;
    Inject<class BoardGameEventService> _boardGame;
    Inject<UiOrchestrator> _orchestrator;
    Inject<InfoMsngrService> _infoMsngr;
    Inject<AltRewardService> _altRewardService;
    Inject<ChapterService> _chapterService;
    Inject<ChestService> _chests;
    Inject<FameLevelUpController> _fameLevelUp;
    Inject<NotificationHandler> _notifications;
    Inject<NotificationRewardController> _notificationReward;
    Inject<SpinBetService> _bets;
    Inject<ReturningRewardService> _returningRewards;
};
