#include "shell/sidepanel/SidePanelController.h"
#include "economy/megareward/MegaRewardController.h"
#include "platform/login/IFacebookLogin.h"
#include "social/friends/MeUserData.h"

#include "app/config/ConfigManifestService.h"
#include "commerce/shop/ShopMultiplierService.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "economy/RewardData.h"
#include "economy/rewards/RewardService.h"
#include "engine/async/Time.h"
#include "engine/di/SignalBus.h"
#include "game/spinner/WheelOfFortuneSpin.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/sidepanel/MultiplierViewDataHelper.h"
#include "social/friends/invites/InviteFriendsService.h"
#include "social/friends/social/FriendConnection.h"
#include "ui/windows/UiOrchestrator.h"

struct EventDataConfigLoadedSignal;
struct FriendListUpdatedSignal;
struct LoggedInGameSignal;
struct OutOfSpinsIncreasedSignal;

REGISTER_SERVICE(SidePanelController);

void SidePanelController::Initialize() {
    // TODO(competition): TournamentSignal and RealtimeTournamentSignal refresh their badges
    _signal->Subscribe<RaidingSignal>(
        this, [this](const RaidingSignal& raid) { HandOver(OffenseType::Raid, raid.Type, raid.Raiding); });
    _signal->Subscribe<AttackingChangedSignal>(this, [this](const AttackingChangedSignal& attack) {
        HandOver(OffenseType::Attack, attack.Type, attack.Attacking);
    });
    _signal->Subscribe<EventDataConfigLoadedSignal>(this, &SidePanelController::ReinitializeEventProgress);
    // TODO(competition): TournamentProgressedSignal, AnimateTournamentRankSignal, AnimateRealTimeTournamentRankSignal,
    // AnimateTournamentBonusBarSignal, AfterSpinCheckDone
    // TODO(playroom): CurrencyChanged of Tickets, Energy, Rolls and SpinToken
    // TODO(events): EventChangedSignal, EventProgressedSignal, TravelEventMassProgressedSignal
    // TODO(buildingevent): BuildingEventStatusChangedSignal
    // TODO(playroom): SpinExecuted; at OutOfSpinsOfferAtSpins it first refreshes the special offers
    // TODO(events): the last of these three also refreshes the event slots
    _signal->Subscribe<OutOfSpinsIncreasedSignal>(this, &SidePanelController::UpdateSocialButtons);
    _signal->Subscribe<FriendListUpdatedSignal>(this, &SidePanelController::UpdateSocialButtons);
    _signal->Subscribe<LoggedInGameSignal>(this, &SidePanelController::UpdateSocialButtons);
    // TODO(playroom): OnSectionScrollDoneSignal, AutoSpinChangedSignal, ScreenChangedSignal: pointers and board game
    // TODO(events): AnimateEventBadgeFullSignal, SocialEventUpdatedSignal
}

void SidePanelController::OnWindowBound() {
    // TODO(competition): "SHOW TOURNAMENT", "SHOW_REAL_TIME_TOURNAMENT", "SHOW_ENDED_TOURNAMENT", "TOURNAMENT TIER INFO
    // CLOSED"; one refresh of the realtime badge on the first RealtimeTournamentDataUpdateSignal
    On(ShopMultiplierView::EventTimerPressed, [this] { _multiplierHelper->OnClick(); });
    // TODO(shop): "SHOW_PIGGY_BANK"
    _offerBadges.Bind(_headerState.Offers, Window->EventDispatcher());
    // TODO(events): "SHOW EVENT", "PROGRESS_ANIMATION_DONE", "REANIMATE_PROGRESS", "PROGRESS_SPINNER_EVENT_BAR"
    // TODO(buildingevent): "BUILDING_EVENT_PRESSED"
    // TODO(playroom): "BOARD_GAME_EVENT_PRESSED", "PLAYROOM_BADGE_PRESSED"
    // TODO(engagement): "SHOW_AD" calls AdController::AdClicked
    On(EventFbPressed, [this] {
        if (_mainMechanicService->TryAddPopupFromBadge(UiBlueprintType::MegaReward) == BadgeOpenType::None)
            _orchestrator->Open<MegaRewardController>();
    });
    On(EventInvitePressed, &SidePanelController::OpenInvite);
    On("CLOSE BONUS INFO", [this] { _timeLeftForBonusPopup.reset(); });
}

void SidePanelController::OnUpdate() {
    if (!std::exchange(_initialized, true)) {
        _headerState.BoardGameSection = InBoardGameGroup();
        SetState(_headerState);
        UpdateAllStates();
    }
    UpdateBonusInfoTimer();
}

void SidePanelController::UpdateBonusInfoTimer() {
    if (!_timeLeftForBonusPopup)
        return;
    if (*_timeLeftForBonusPopup >= 0) {
        *_timeLeftForBonusPopup -= Time::Delta();
        return;
    }
    _timeLeftForBonusPopup.reset();
    // TODO(competition): refresh the classic tournament's badge
}

void SidePanelController::ReinitializeEventProgress() {
    _reinitializeProgress = true;
    UpdateAllStates();
}

void SidePanelController::UpdateAllStates() {
    // TODO(buildingevent): the building event
    // TODO(playroom): the board game
    // TODO(shop): the coupon, the purchase multiplier
    // TODO(shop): the piggy bank
    // TODO(timedevents): the pyramid
    // TODO(competition): the classic, realtime and ended realtime tournaments
    // TODO(events): the social event
    SetStateData(_headerState.MultiplierData,
                 [this](ShopMultiplierViewData& data) { return GetHeaderStateMultiplierData(data); });
    UpdateSocialButtons();
    // TODO(events): SetEventDatas, then the travel and the tiered travel slots
    // TODO(playroom): the two playroom badges
    _offerBadges.Refresh();
    _reinitializeProgress = false;
}

void SidePanelController::UpdateSocialButtons() {
    SetStateData(_headerState.InviteButtonData,
                 [this](InviteFriendsBadgeViewData& data) { return GetInviteHeader(data); });
    UpdateFbButton();
}

bool SidePanelController::GetInviteHeader(InviteFriendsBadgeViewData& data) const {
    const auto stats = _library->Get<GameStats>();
    if (InBoardGameGroup() || !stats || stats->TotalTimesOutOfSpins < 2)
        return false;
    std::vector<PlayerCurrency> rewards;
    if (_invites->ShowBonus()) {
        const int friends = _invites->GetSuperInviteFriendCount();
        rewards = _invites->GetSuperInviteRewards(friends < 1, _invites->GetSettings(friends));
    } else {
        const size_t index = FriendConnectionsExtensions::GetSafe(_library->Get<FriendConnections>()).size();
        const std::vector<RewardData> rows = _rewards->GetRewards(RewardSourceType::InviteFriends, true);
        if (index >= rows.size())
            return false;
        rewards = rows[index].Product;
    }
    const auto energy = std::ranges::find(rewards, CurrencyType::Energy, &PlayerCurrency::Type);
    const int64_t amount = energy == rewards.end() ? 0 : energy->Count;
    if (amount == 0)
        return false;
    data = {false, static_cast<int>(amount), {EventInvitePressed, false}};
    return true;
}

void SidePanelController::OpenInvite() {
    const bool bonus = _invites->ShowBonus();
    const UiBlueprintType type = bonus ? UiBlueprintType::InviteFriendsBonus : UiBlueprintType::InviteFriends;
    if (_mainMechanicService->TryAddPopupFromBadge(type) == BadgeOpenType::None)
        _orchestrator->Open(type);
}

void SidePanelController::UpdateFbButton() {
    SetStateData(InBoardGameGroup() ? _headerState.FbButtonDiceData : _headerState.FbButtonData,
                 [this](SimpleUiButtonViewData& data) { return GetFbHeader(data); });
}

bool SidePanelController::GetFbHeader(SimpleUiButtonViewData& data) const {
    const auto stats = _library->Get<GameStats>();
    const auto me = _library->Get<MeUserData>();
    if (!me || !stats || _network->IsLoggedIn() || stats->TotalTimesOutOfSpins <= 1 || me->RecievedLoginBonus)
        return false;
    data = {EventFbPressed, false};
    return true;
}

bool SidePanelController::GetHeaderStateMultiplierData(ShopMultiplierViewData& data) const {
    const auto spin = _library->Get<WheelOfFortuneSpin>();
    if (InBoardGameGroup() || !spin || _multipliers->GetFirstActiveMultiplierType() != MultiplierType::Wof)
        return false;
    data.Multiplier = _multipliers->GetMultiplier(MultiplierType::Wof, ProductType::None);
    data.Offset = spin->SpinTime.AddHours(_wheelSettings->PeriodLengthHours);
    return true;
}

bool SidePanelController::InBoardGameGroup() const {
    return _configManifestService->InGroup(ConfigManifestService::BOARD_GAME);
}

void SidePanelController::HandOver(OffenseType offense, TournamentActionType type, bool begins) {
    if (begins) {
        _mainMechanicService->ClearBadgePopup();
        _orchestrator->CloseController(this);
    } else {
        _orchestrator->Open<SidePanelController>();
    }
    _signal->Fire(OffenseTypeChangedSignal{offense, type, !begins});
}
