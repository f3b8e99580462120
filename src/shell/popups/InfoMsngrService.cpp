#include "shell/popups/InfoMsngrService.h"

#include "commerce/offers/SpecialOfferService.h"
#include "commerce/piggybank/PiggyBankService.h"
#include "competition/realtime/RealtimeTournamentService.h"
#include "competition/tournament/TournamentService.h"
#include "data/SyncSignals.h"
#include "data/configs/ConfigManifestService.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "economy/returning/ReturningRewardService.h"
#include "economy/settings/GameSettings.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "game/altbuilding/fame/windows/FameLevelUpController.h"
#include "game/altbuilding/services/AltRewardService.h"
#include "game/altbuilding/services/ChapterService.h"
#include "game/collectibles/chests/ChestService.h"
#include "game/collectibles/send/SendPuzzleController.h"
#include "game/engagement/notifications/NotificationHandler.h"
#include "game/engagement/notifications/NotificationRewardController.h"
#include "game/spinner/SpinBetService.h"
#include "net/ServerTime.h"
#include "shell/events/IEventQueries.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/popups/PopupOrchestrator.h"
#include "shell/sections/SectionsState.h"
#include "social/friends/SocialEventData.h"
#include "social/friends/gifts/GiftsController.h"
#include "social/friends/info/SocialInfoController.h"
#include "social/friends/invites/InvitesAcceptedBonusController.h"
#include "social/friends/login/FacebookDataProvider.h"
#include "social/friends/login/FacebookLoginBonusController.h"
#include "social/friends/social/SocialService.h"
#include "social/teams/chest/TeamEventService.h"
#include "social/teams/invites/TeamsSocialInfoController.h"
#include "social/teams/tournament/TeamTournamentService.h"
#include "tools/prompts/NewsletterController.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

class SocialEventController;
class SocialEventInfoController;
struct FriendListUpdatedSignal;
struct VillageDoneSignal;

REGISTER_SERVICE(InfoMsngrService);
REGISTER_SERVICE(InfoMsngrServiceSettings);

void InfoMsngrService::Initialize() {
    _signal->Subscribe<ApplicationPausingSignal>(this, &InfoMsngrService::OnPause);
    _signal->Subscribe<FriendListUpdatedSignal>(this, &InfoMsngrService::OnFriendListUpdated);
    _signal->Subscribe<LoggedInGameSignal>(this, &InfoMsngrService::Check);
    _signal->Subscribe<ServerSyncCompletedSignal>(this, [this](const auto& sync) {
        if (sync.Type != SyncType::TimeOnly)
            _specialOffersChecked = false;
    });
    _signal->Subscribe<VillageDoneSignal>(this, [this] { _villageRecentlyFinished = true; });
    _signal->Subscribe<OnSectionScrollDoneSignal>(this, &InfoMsngrService::Check);
    _signal->Subscribe<LoadCompletedSignal>(this, [this] {
        if (_shouldCheckPopups)
            CheckAdditionalPopups();
    });
}

void InfoMsngrService::Check() {
    if (!std::exchange(_ignoreFirst, false))
        CheckAdditionalPopups();
}

void InfoMsngrService::OnPause(const ApplicationPausingSignal& signal) {
    if (signal.Pausing) {
        LastPause = ServerTime::Now();
    } else if (signal.SinceLastPause.value_or(TimeSpan()).TotalMinutes() > _gameSettings->GoneForALongTime) {
        _realtimeTournaments->ResetForcedCloseTournaments();
        ResetPopups();
        _shouldCheckPopups = true;
        _offers->SilentOfferSkip = false;
    }
}

void InfoMsngrService::OnFriendListUpdated() {
    if (!_facebook->IsInitialized())
        return;
    const auto paused = std::exchange(LastPause, std::nullopt);
    if (!paused || (ServerTime::Now() - *paused).TotalMinutes() <= _settings->ReshowPopupsAfterMinutes)
        return;
    _offers->SilentOfferSkip = false;
    Check();
}

bool InfoMsngrService::IsOnScreen(UiBlueprintType popup) const {
    return popup == _popupOrchestrator->CurrentPopup() || popup == _popupOrchestrator->CurrentSubPopup();
}

void InfoMsngrService::ResetPopups() {
    if (!IsOnScreen(UiBlueprintType::FacebookLoginBonus))
        _loginBonus->Reset();
    if (!IsOnScreen(UiBlueprintType::SocialInfo))
        _socialInfo->Reset();
    if (!IsOnScreen(UiBlueprintType::InvitesAcceptedBonus))
        _invitesAcceptedBonus->HasShown = false;
    // TODO(attack): unless IsOnScreen(VillageNews), VillageNewsController::Reset
    if (!IsOnScreen(UiBlueprintType::Gifts))
        _gifts->Reset();
    if (!IsOnScreen(UiBlueprintType::SpecialOffer))
        _offers->Reset();
    const auto eventPopups = _events->EventBlueprintTypes();
    if (std::ranges::none_of(
            eventPopups, [this](UiBlueprintType popup) { return popup != UiBlueprintType::None && IsOnScreen(popup); }))
        _events->Reset();
}

bool InfoMsngrService::CheckAdditionalPopups() {
    _shouldCheckPopups = false;
    if (_orchestrator->IsPyramidSpinnerOpen())
        return true;
    return _mainMechanicService->IsMainMechanicBlueprintTypeCurrentScreen() ? TryMainChain() : TrySideChain();
}

bool InfoMsngrService::TryMainChain() {
    // TODO(village): answer true while LevelupBonusController::LevelUpFlowInProgress
    if (TryOffers() || TryNews())
        return true;
    CanShowTournamentInfo = CanShowRealtimeTournamentInfo = true;
    if (TryBonuses() || TryUnclaimedRewards() || TryAnnouncements())
        return true;
    _bets->TryToShowNewBetAvailableInfo(SpinnerType::Regular);
    CanShowAddonInfo = true;
    return false;
}

bool InfoMsngrService::TryOffers() {
    if (_configManifestService->InGroup(ConfigManifestService::BOARD_GAME))
        return false;
    const bool boughtJustNow = (ServerTime::Now() - _offers->LastPurchaseTimestamp).TotalMinutes() <= 2;
    if (!boughtJustNow && !std::exchange(_specialOffersChecked, true) && _offers->ShowSpecialOffer())
        return true;
    return _offers->ShowTieredOffer();
}

bool InfoMsngrService::TryNews() {
    if (_piggyBank->ShouldShowAnyPiggyBankPopup())
        return true;
    // TODO(attack): VillageNewsController::ShowNews
    if (_returningRewardService->CheckRewardPopup())
        return true;
    if (_gifts->ShowGifts())
        return true;
    if (AutospinCondition condition{}; _tournaments->TryShowTournamentFlow(condition))
        return true;
    if (_teamTournament->TryShowTeamTournament())
        return true;
    if (AutospinCondition condition{}; _realtimeTournaments->TryShowRealTimeTournamentFlow(condition))
        return true;
    return false;
}

bool InfoMsngrService::TryBonuses() {
    // TODO(timedevents): PyramidService::TryShowPyramidPanel(_villageRecentlyFinished), which is cleared if it opens
    if (_loginBonus->ShowBonus())
        return true;
    if (_invitesAcceptedBonus->ShowInvitesAcceptedBonus())
        return true;
    if (_events->TryShowPregameEventRewards())
        return true;
    if (_tournaments->TryShowPregameTournamentBonusRewards())
        return true;
    if (_realtimeTournaments->TryShowPregameTournamentBonusRewards())
        return true;
    if (_socialInfo->ShowSocial())
        return true;
    if (TrySocialEvent())
        return true;
    if (_events->ShowEvent())
        return true;
    if (_teamEvents->TryCheckTeamEventRewards())
        return true;
    return _events->TryShowSpecialGiftEvent();
}

bool InfoMsngrService::TrySocialEvent() {
    const auto event = _library->Get<SocialEventData>();
    if (event->EventCompleteTime >= ServerTime::Now()) {
        if (event->EventDailyClaimTime.Date() == ServerTime::Now().Date())
            return false;
        _orchestrator->Open<SocialEventInfoController>();
    } else {
        if (event->EventStartTime <= event->EventCompleteTime)
            return false;
        const int newFriends = _social->GetSocialEventNewFriendCount(event->EventStartTime);
        if (newFriends == 0 || newFriends < event->FriendCount)
            return false;
        _orchestrator->Open<SocialEventController>();
    }
    _signal->Fire<SocialEventUpdatedSignal>();
    return true;
}

bool InfoMsngrService::TryShowUnclaimedTaskBonusRewards() {
    const std::vector<TaskBonusRewardData> claims = _altRewardService->GetTaskBonusRewardClaims();
    if (!claims.empty())
        _orchestrator->Open(UiBlueprintType::TaskBonusRewardClaim, claims);
    return !claims.empty();
}

bool InfoMsngrService::TryUnclaimedRewards() {
    if (_chests->ShowUnclaimedChests())
        return true;
    if (TryShowUnclaimedTaskBonusRewards())
        return true;
    // TODO(buildingevent): ToolboxService::ShowUnclaimedToolboxes
    if (SharePuzzleData && !SharePuzzleData->UserId.empty()) {
        _orchestrator->Open<SendPuzzleController>(*SharePuzzleData);
        SharePuzzleData->UserId.clear();
        SharePuzzleData->FbId.clear();
        return true;
    }
    if (_notificationReward->ShowNotificationReward())
        return true;
    return _notifications->CheckNotificationReward();
}

bool InfoMsngrService::TryAnnouncements() {
    if (_bets->TryShowBetAutoSelect() || _bets->TryToShowBetUnlock())
        return true;
    // TODO(playroom): BoardGameEventService::TryShowBoardGameEventUnlocked(false)
    if (_newsletter->TryOpenNewsletter())
        return true;
    if (_teamsSocialInfo->TryShowInvitesToOtherTeams())
        return true;
    return _teamsSocialInfo->TryShowInvitesToYourTeam();
}

bool InfoMsngrService::TrySideChain() {
    if (_socialInfo->ShowBot())
        return true;
    if (_chests->ShowUnclaimedChests())
        return true;
    // TODO(buildingevent): ToolboxService::ShowUnclaimedToolboxes
    if (_fameLevelUp->TryShowFameLevelUp())
        return true;
    if (_events->TryTravelMasterBadgeAnim())
        return true;
    if (!_chapterService->CanFinishAnyChapter())
        return false;
    _orchestrator->Open(UiBlueprintType::ChapterCompleted);
    return true;
}
