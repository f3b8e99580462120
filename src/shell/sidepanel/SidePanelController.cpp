#include "shell/sidepanel/SidePanelController.h"
#include "data/profile/MeUserData.h"
#include "economy/megareward/MegaRewardController.h"
#include "net/Countdown.h"
#include "platform/login/IFacebookLogin.h"

#include "assets/settings/TolServiceSettings.h"
#include "commerce/piggybank/PiggyBankEventController.h"
#include "commerce/piggybank/PiggyBankService.h"
#include "commerce/shop/ShopMultiplierService.h"
#include "commerce/shop/window/ShopController.h"
#include "competition/realtime/RealtimeTournamentService.h"
#include "competition/realtime/RealtimeTournamentSettings.h"
#include "competition/realtime/window/RealtimeTournamentWindows.h"
#include "competition/tournament/TournamentService.h"
#include "competition/tournament/TournamentSettings.h"
#include "competition/tournament/TournamentSignals.h"
#include "competition/tournament/window/TournamentController.h"
#include "competition/tournament/window/TournamentPopups.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileDataService.h"
#include "data/configs/ConfigManifestService.h"
#include "data/kinds/TlEventTypeExtensions.h"
#include "data/profile/FriendConnection.h"
#include "data/profile/WheelOfFortuneSpin.h"
#include "economy/Currencies.h"
#include "economy/CurrencySignals.h"
#include "economy/RewardData.h"
#include "economy/rewards/RewardService.h"
#include "economy/settings/GameSettings.h"
#include "economy/signals/SpinSignals.h"
#include "engine/async/Time.h"
#include "engine/di/SignalBus.h"
#include "events/core/EventService.h"
#include "events/core/EventSettings.h"
#include "events/core/ShopEventAddOns.h"
#include "events/rewards/EventRewardController.h"
#include "game/engagement/ads/buttons/AdController.h"
#include "game/spinner/tokenwheel/TokenWheelController.h"
#include "net/ServerTime.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertController.h"
#include "shell/events/EventSignals.h"
#include "shell/history/PopupHistoryService.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/popups/InfoMsngrService.h"
#include "shell/sidepanel/MultiplierViewDataHelper.h"
#include "social/friends/SocialEventData.h"
#include "social/friends/invites/InviteFriendsService.h"
#include "social/friends/social/SocialService.h"
#include "social/friends/socialevent/SocialEventControllers.h"
#include "treeoflife/TolCache.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"

struct FriendListUpdatedSignal;
struct LoggedInGameSignal;
struct OutOfSpinsIncreasedSignal;

class TreeOfLifeController;

REGISTER_SERVICE(SidePanelController);

void SidePanelController::Initialize() {
    _signal->Subscribe<TournamentSignal>(this, &SidePanelController::UpdateTournamentBadge);
    _signal->Subscribe<RealtimeTournamentSignal>(this, &SidePanelController::UpdateRealtimeTournamentBadges);
    // New standings show on the badge at once, not only after the next action.
    _signal->Subscribe<RealtimeTournamentDataUpdateSignal>(this, &SidePanelController::UpdateRealtimeTournamentBadges);
    _signal->Subscribe<RaidingSignal>(
        this, [this](const RaidingSignal& raid) { HandOver(OffenseType::Raid, raid.Type, raid.Raiding); });
    _signal->Subscribe<AttackingChangedSignal>(this, [this](const AttackingChangedSignal& attack) {
        HandOver(OffenseType::Attack, attack.Type, attack.Attacking);
    });
    _signal->Subscribe<EventDataConfigLoadedSignal>(this, &SidePanelController::ReinitializeEventProgress);
    _signal->Subscribe<TournamentProgressedSignal>(this, &SidePanelController::UpdateTournamentBadge);
    _signal->Subscribe<AnimateTournamentRankSignal>(this, &SidePanelController::OnAnimateTournamentRank);
    _signal->Subscribe<AnimateTournamentBonusBarSignal>(this, &SidePanelController::OnAnimateTournamentBonusBar);
    _signal->Subscribe<AfterSpinCheckDone>(this, &SidePanelController::OnAfterSpinCheckDone);
    _signal->Subscribe<TournamentConfigLoadedSignal>(this, &SidePanelController::UpdateTournamentBadge);
    _signal->Subscribe<AnimateRealTimeTournamentRankSignal>(this,
                                                            &SidePanelController::OnAnimateRealtimeTournamentRank);
    _signal->Subscribe<CurrencyChanged>(this, &SidePanelController::OnCurrencyChanged);
    _signal->Subscribe<EventChangedSignal>(this, &SidePanelController::OnEventChanged);
    _signal->Subscribe<EventProgressedSignal>(this, &SidePanelController::OnEventProgressed);
    _signal->Subscribe<TravelEventMassProgressedSignal>(this, &SidePanelController::OnTravelEventMassProgression);
    // TODO(buildingevent): BuildingEventStatusChangedSignal
    // TODO(playroom): SpinExecuted; at OutOfSpinsOfferAtSpins it first refreshes the special offers, and then the
    // playroom badges, both pointers and the board game
    _signal->Subscribe<OutOfSpinsIncreasedSignal>(this, &SidePanelController::UpdateSocialButtons);
    _signal->Subscribe<FriendListUpdatedSignal>(this, &SidePanelController::UpdateSocialButtons);
    _signal->Subscribe<LoggedInGameSignal>(this, [this] {
        UpdateSocialButtons();
        SetEventDatas();
    });
    // TODO(playroom): OnSectionScrollDoneSignal, AutoSpinChangedSignal, ScreenChangedSignal: pointers and board game
    _signal->Subscribe<AnimateEventBadgeFullSignal>(this, [this] {
        SetBuildSectionEventDatas();
        SetBuildSectionTieredEventDatas();
    });
    _signal->Subscribe<SocialEventUpdatedSignal>(this, &SidePanelController::UpdateSocialEventBadge);
    _signal->Subscribe<PopupHistoryShowInfoChangedSignal>(
        this, [this](const PopupHistoryShowInfoChangedSignal& changed) {
            if (changed.Data && changed.Data->Target.Type == PopupHistoryType::TournamentStart)
                UpdateTournamentBadge();
            if (!changed.Data || changed.Data->Target.Type != PopupHistoryType::TlEventActive)
                return;
            if (const auto type = ParseEnum<TlEventType>(changed.Data->Target.SubType))
                UpdateEventBadge(*type);
        });
}

void SidePanelController::OnWindowBound() {
    On<TournamentBadgeViewData>(TournamentBadgeView::EventButtonPressed,
                                [this](const TournamentBadgeViewData& data) { OnTournamentBadgePressed(data); });
    On<RealtimeTournamentBadgeViewData>(
        RealtimeTournamentBadgeView::EventButtonPressed,
        [this](const RealtimeTournamentBadgeViewData& data) { OnRealtimeTournamentBadgePressed(data); });
    On<EndedTournamentBadgeViewData>(
        EndedTournamentBadgeView::EventPressed,
        [this](const EndedTournamentBadgeViewData& data) { OnEndedRealtimeTournamentBadgePressed(data); });
    On<RealtimeTournamentTierInfoNotificationViewData>(
        RealtimeTournamentTierInfoNotification::EventClosed,
        [this](const RealtimeTournamentTierInfoNotificationViewData& bubble) { OnTierInfoBubbleClosed(bubble); });
    On(ShopMultiplierView::EventTimerPressed, [this] { _multiplierHelper->OnClick(); });
    On(PiggyBankBadgeView::EventButtonPressed, &SidePanelController::OnPiggyBankBadgePressed);
    _offerBadges.Bind(_headerState.Offers, Window->EventDispatcher());
    On<EventViewData>(EventView::EventButtonPressed, [this](const EventViewData& data) { OnEventBadgeClicked(data); });
    On<EventBadgeViewData>(EventBadgeView::EventButtonPressed,
                           [this](const EventBadgeViewData& data) { OnEventBadgeClicked(data); });
    // TODO(buildingevent): "BUILDING_EVENT_PRESSED"
    // TODO(playroom): "BOARD_GAME_EVENT_PRESSED"
    On(PlayroomBadgeView::EventPressed, &SidePanelController::OnPlayroomBadgePressed);
    On<std::string>(AdController::EventButtonPressed,
                    [this](const std::string& type) { _adController->AdClicked(type); });
    On(EventFbPressed, [this] {
        if (_mainMechanicService->TryAddPopupFromBadge(UiBlueprintType::MegaReward) == BadgeOpenType::None)
            _orchestrator->Open<MegaRewardController>();
    });
    On(EventInvitePressed, &SidePanelController::OpenInvite);
    On("CLOSE BONUS INFO", [this] { _timeLeftForBonusPopup.reset(); });
    On(EventBadgeProgressView::ProgressAnimationDone, &SidePanelController::OnProgressAnimationDone);
    On(EventBadgeProgressView::ReanimateProgress, &SidePanelController::OnReanimateProgress);
    On<SpinnerBarAnimData>(EventBadgeProgressView::ProgressSpinnerEventBar, [this](const SpinnerBarAnimData& data) {
        _signal->Fire(AnimateSpinnerEventProgressSignal{data});
    });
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
    // Either badge may carry the bubble; both are drawn again so that it goes from whichever shows it.
    _timeLeftForBonusPopup.reset();
    UpdateTournamentBadge();
    SetStateData(_headerState.RealTimeTournamentData,
                 [this](RealtimeTournamentBadgeViewData& data) { return GetRealtimeTournamentState(data); });
}

void SidePanelController::ReinitializeEventProgress() {
    _reinitializeProgress = true;
    UpdateAllStates();
}

void SidePanelController::UpdateAllStates() {
    // TODO(buildingevent): the building event
    // TODO(playroom): the board game
    SetStateData(_headerState.CouponData,
                 [this](EventViewData& data) { return GetStoreEventHeader(TlEventType::CouponEvent, data); });
    SetStateData(_headerState.PurchaseMultiplierEventData,
                 [this](EventViewData& data) { return GetStoreEventHeader(TlEventType::PurchaseMultiplier, data); });
    UpdatePiggyBankBadge();
    // TODO(timedevents): the pyramid
    UpdateTournamentBadge();
    UpdateRealtimeTournamentBadges();
    UpdateSocialEventBadge();
    SetStateData(_headerState.MultiplierData,
                 [this](ShopMultiplierViewData& data) { return GetHeaderStateMultiplierData(data); });
    UpdateSocialButtons();
    SetEventDatas();
    SetBuildSectionEventDatas();
    SetBuildSectionTieredEventDatas();
    UpdatePlayroomBadges();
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

// The badges of the timed events.

void SidePanelController::RemoveSpecialBadges(std::vector<std::shared_ptr<EventState>>& states) const {
    std::erase_if(states, [this](const std::shared_ptr<EventState>& state) {
        const EventDescription* description = _eventService->GetDescriptionByType(state->Type);
        return !description || description->Info.SpecialBadgeCase;
    });
}

void SidePanelController::SetEventDatas() {
    const std::optional<TlEventType> top = _eventService->CheckIfAnyEventHasProgress();
    std::optional<TlEventType> importantSingleTier, importantRegular;
    std::vector<std::shared_ptr<EventState>> states;
    _eventService->GetActiveEvents(states);
    const auto& singleTier = _eventService->SingleTierEvents;
    std::erase_if(states, [&](const std::shared_ptr<EventState>& state) {
        return std::ranges::find(singleTier, state->Type) != singleTier.end();
    });
    RemoveSpecialBadges(states);
    for (const auto& state : states)
        if (state->Type == top)
            importantRegular = state->Type;
    if (const auto single = _eventService->GetActiveSingleTierEvent()) {
        states.push_back(single);
        if (single->Type == top)
            importantSingleTier = single->Type;
    }
    const auto key = [&](const std::shared_ptr<EventState>& state) {
        if (state->Type == importantSingleTier)
            return 0;
        if (state->Type == importantRegular)
            return 1;
        const EventDescription* description = _eventService->GetDescriptionByType(state->Type);
        return description && description->Info.UsesDifferentBadgePath ? 3 : 2;
    };
    std::ranges::stable_sort(states, {}, key);
    FillSlots(_headerState.EventSlots(), states);
}

void SidePanelController::SetBuildSectionEventDatas() {
    std::vector<std::shared_ptr<EventState>> states;
    _eventService->GetActiveTravelEvents(states);
    RemoveSpecialBadges(states);
    FillSlots(_headerState.BuildingEventSlots(), states);
}

void SidePanelController::SetBuildSectionTieredEventDatas() {
    std::vector<std::shared_ptr<EventState>> states;
    _eventService->GetActiveTieredTravelEvents(states);
    RemoveSpecialBadges(states);
    FillSlots(_headerState.TieredBuildingEventSlots(), states);
}

template <size_t N>
void SidePanelController::FillSlots(const std::array<BadgeSlot<EventBadgeViewData>, N>& slots,
                                    const std::vector<std::shared_ptr<EventState>>& states) {
    for (size_t index = 0; index < N; ++index)
        FillSlot(slots[index], index < states.size() ? states[index] : nullptr);
}

bool SidePanelController::FillSlot(const BadgeSlot<EventBadgeViewData>& slot,
                                   const std::shared_ptr<EventState>& state) {
    slot->Disabled = !GetEventData(state, slot->ViewData);
    slot->Dirtied.Invoke();
    return true;
}

bool SidePanelController::SetEventState(int index, const std::shared_ptr<EventState>& state) {
    const auto slots = _headerState.EventSlots();
    return index >= 0 && index < static_cast<int>(slots.size()) && FillSlot(slots[index], state);
}

bool SidePanelController::SetBuildingEventState(int index, const std::shared_ptr<EventState>& state) {
    const auto slots = _headerState.BuildingEventSlots();
    return index >= 0 && index < static_cast<int>(slots.size()) && FillSlot(slots[index], state);
}

bool SidePanelController::SetTieredBuildingEventState(int index, const std::shared_ptr<EventState>& state) {
    const auto slots = _headerState.TieredBuildingEventSlots();
    return index >= 0 && index < static_cast<int>(slots.size()) && FillSlot(slots[index], state);
}

namespace {

template <size_t N>
bool IndexOf(const std::array<BadgeSlot<EventBadgeViewData>, N>& slots, TlEventType type, int& index) {
    for (size_t i = 0; i < N; ++i) {
        if (slots[i]->ViewData.Type == type) {
            index = static_cast<int>(i);
            return true;
        }
    }
    index = -1;
    return false;
}

} // namespace

bool SidePanelController::GetEventIndex(TlEventType type, int& index) const {
    return IndexOf(_headerState.EventSlots(), type, index);
}

bool SidePanelController::GetBuildEventIndex(TlEventType type, int& index) const {
    return IndexOf(_headerState.BuildingEventSlots(), type, index);
}

bool SidePanelController::GetTieredBuildEventIndex(TlEventType type, int& index) const {
    return IndexOf(_headerState.TieredBuildingEventSlots(), type, index);
}

bool SidePanelController::GetEventState(int index,
                                        std::shared_ptr<ViewDataWrapper<EventBadgeViewData>>& wrapper) const {
    const auto slots = _headerState.EventSlots();
    wrapper = nullptr;
    if (index >= 0 && index < static_cast<int>(slots.size()))
        wrapper = slots[index];
    return wrapper != nullptr;
}

bool SidePanelController::GetEventData(const std::shared_ptr<EventState>& activeEvent, EventBadgeViewData& viewData) {
    const auto stats = _library->Get<GameStats>();
    if (!activeEvent || !stats)
        return false;
    const TlEventType type = activeEvent->Type;
    const EventDescription* description = _eventService->GetDescriptionByType(type);
    if (!description)
        return false;
    const EventInfo& info = description->Info;
    const bool infinite = info.InfiniteTime && activeEvent->EndsIn != DateTime::MinValue();
    if (!infinite && activeEvent->EndsIn < ServerTime::Now())
        return false;
    if (_eventService->CheckIfReachedMaxStage(type, activeEvent->Stage))
        return false;

    int max = _eventService->GetMaxProgress(type);
    int progress = _eventService->GetEventProgress(type);
    if (_eventService->IsEventProgressTiered(type)) {
        const int tier = _eventService->GetEventProgressTier(type, activeEvent->Stage);
        std::vector<int> stages;
        _eventService->GetEventTierStages(type, tier, stages);
        std::vector<TierStageData> data;
        _eventService->GetEventTierStagesData(type, stages, data);
        for (size_t i = 0; i < stages.size() && i < data.size() && stages[i] < activeEvent->Stage; ++i)
            progress += data[i].Points;
        max = 0;
        for (const TierStageData& stage : data)
            max += stage.Points;
    }
    const std::optional<TlEventType> top = _eventService->CheckIfAnyEventHasProgress();
    const bool redeemAll = (top == type && _eventService->IsEventProgressTiered(type)) ||
                           _eventService->CheckIfReachedMultiple(type, info.MultipleClaimTierCount);
    const bool hasProgress = _eventService->CheckIfEventHasProgress(type);
    const bool fast = stats->TotalSpins > 99;
    const bool closedAnimation = type == TlEventType::SuperAttack || type == TlEventType::SuperRaid;

    viewData.Type = type;
    viewData.Descriptor = info.Descriptor;
    viewData.TimeEnd = _eventService->GetEventEnd(type);
    viewData.HasProgress = hasProgress;
    viewData.ExtraBadgeIcon = _eventService->GetExtraBadgeIcon(type);
    viewData.ProgressViewData = {.Disabled = !hasProgress,
                                 .ProgressValue = progress,
                                 .MaxValue = max,
                                 .Type = type,
                                 .Reinitialize = _reinitializeProgress,
                                 .RedeemAll = redeemAll,
                                 .DontAnimateSpinner = false,
                                 .FastAnimation = viewData.ProgressViewData.FastAnimation};
    viewData.InfoData = _eventService->GetInfoData(type);
    viewData.AnimatePopupClosed = closedAnimation && std::exchange(AnimateClosedBadge, false);
    viewData.InfiniteEvent = infinite;
    viewData.BlueprintPath =
        info.UsesDifferentBadgePath ? info.BadgeBlueprintPath : _eventSettings->DefaultEventBadgePath;
    viewData.FastAnimation = fast;
    viewData.LowPriority = info.UsesDifferentBadgePath;
    viewData.IsNormalFestival =
        TlEventTypeExtensions::IsFestivalEvent(type) && !_eventService->IsEventAlternative(type);
    viewData.AddIconFallback = _eventService->GetAddIconFallback();
    return true;
}

template <size_t N>
bool SidePanelController::RefillInPlace(const std::array<BadgeSlot<EventBadgeViewData>, N>& slots,
                                        const std::shared_ptr<EventState>& state, bool dontAnimateSpinner) {
    int index = -1;
    if (!state || !IndexOf(slots, state->Type, index) ||
        _eventService->CheckIfReachedMaxStage(state->Type, state->Stage))
        return false;
    FillSlot(slots[index], state);
    if (dontAnimateSpinner) {
        slots[index]->ViewData.ProgressViewData.DontAnimateSpinner = true;
        slots[index]->Dirtied.Invoke();
    }
    return true;
}

void SidePanelController::OnEventProgressed(const EventProgressedSignal& signal) {
    const std::shared_ptr<EventState>& state = signal.State;
    if (!state)
        return;
    const TlEventType type = state->Type;
    if (type == TlEventType::PiggyBank)
        return UpdatePiggyBankBadge();
    // TODO(buildingevent): the building event refreshes its own badge
    if (type == TlEventType::Building)
        return;
    const bool travel = _eventService->IsTravelEvent(type);
    const bool tiered = _eventService->IsTieredTravelEvent(type);
    if (travel && !RefillInPlace(_headerState.BuildingEventSlots(), state))
        SetBuildSectionEventDatas();
    if (tiered && !RefillInPlace(_headerState.TieredBuildingEventSlots(), state))
        SetBuildSectionTieredEventDatas();
    if (!RefillInPlace(_headerState.EventSlots(), state, travel || tiered))
        SetEventDatas();
}

void SidePanelController::OnTravelEventMassProgression(const TravelEventMassProgressedSignal& signal) {
    if (!RefillInPlace(_headerState.EventSlots(), signal.State, true))
        SetEventDatas();
}

bool SidePanelController::UpdateEventBadge(TlEventType type) {
    const auto state = _eventService->GetEventState(type);
    if (!state)
        return false;
    int index = -1;
    if (TlEventTypeExtensions::IsTravelEvent(type) && GetBuildEventIndex(type, index))
        SetBuildingEventState(index, state);
    if (TlEventTypeExtensions::IsTieredTravelEvent(type) && GetTieredBuildEventIndex(type, index))
        SetTieredBuildingEventState(index, state);
    return GetEventIndex(type, index) && SetEventState(index, state);
}

void SidePanelController::OnEventChanged() {
    SetEventDatas();
    SetBuildSectionEventDatas();
    SetBuildSectionTieredEventDatas();
    // TODO(buildingevent): the building event's badge
    // TODO(playroom): the board game's badge
    UpdateSocialEventBadge();
}

void SidePanelController::OnEventBadgeClicked(const EventBadgeViewData& data) {
    OpenEventPopup(data.Type);
    UpdateEventBadge(data.Type);
}

void SidePanelController::OnEventBadgeClicked(const EventViewData& data) {
    OpenEventPopup(data.Type);
    UpdateEventBadge(data.Type);
}

void SidePanelController::OpenEventPopup(TlEventType type) {
    using enum TlEventType;
    switch (type) {
    case PurchaseMultiplier:
    case CouponEvent:
        if (_interactionMutex->IsLocked())
            return;
        _multiplierHelper->OnClick();
        _shop->FocusOn(type == CouponEvent ? ShopGroupItem::Coupon : ShopGroupItem::Energy, ShopFocusType::autoFocus,
                       ShopTabType::Deals, 0);
        return;
    case Pyramid:
        // TODO(timedevents): the pyramid's spinner, its panel, or AlertService::PyramidIsDone
        return;
    case SocialEvent: {
        const auto social = _library->Get<SocialEventData>();
        const DateTime now = ServerTime::Now();
        if (social && social->EventCompleteTime > now && social->EventDailyClaimTime.Date() == now.Date()) {
            const DateTime midnight = social->EventDailyClaimTime.Date().AddDays(1);
            _alerts->ShowAlert(
                Localize("NextDailyReward", DateTimeExtensions::ToShortTimeString(Countdown::Left(midnight))),
                AlertType::Error);
            return;
        }
        if (_mainMechanicService->TryAddPopupFromBadge(UiBlueprintType::SocialEvent) == BadgeOpenType::None)
            _orchestrator->Open<SocialEventController>();
        return;
    }
    default: break;
    }
    const UiBlueprintType window = _eventService->GetBlueprintTypeFromEventType(type);
    const BadgeOpenType opened = _mainMechanicService->TryAddPopupFromBadge(window, type);
    if (opened == BadgeOpenType::Locked)
        return;
    if (_popupHistory->TryGet(PopupHistoryTarget::TlEventActive(type)))
        _popupHistory->ChangeShowInfo(PopupHistoryTarget::TlEventActive(type), PopupShowInfo::Hide);
    if (opened == BadgeOpenType::None)
        _orchestrator->Open(window, type);
}

void SidePanelController::OnProgressAnimationDone(const EventBadgeProgressViewData& data) {
    using enum TlEventDescriptor;
    const EventDescription* description = _eventService->GetDescriptionByType(data.Type);
    if (!description)
        return;
    const TlEventDescriptor descriptor = description->Info.Descriptor;
    if (descriptor == VillageCompleteEvent || descriptor == TieredTravelEvent || descriptor == TeamEvent)
        return;
    if (_eventService->CheckIfAnyEventHasProgress() == data.Type && _eventService->IsEventProgressTiered(data.Type))
        return;
    if (_eventService->IsEventActive(data.Type) && _eventService->CheckIfNextStageAndReward(data.Type)) {
        _rewardController->ShowReward(data.Type);
        if (_interactionMutex->IsLocked())
            _interactionMutex->Release();
        return;
    }
    if (_mainMechanicService->CheckPopupsAndTryAutoSpin() == AutospinCondition::NormalState &&
        _interactionMutex->IsLocked())
        _interactionMutex->Release();
}

void SidePanelController::OnReanimateProgress(const EventBadgeProgressViewData& data) {
    using enum TlEventDescriptor;
    std::shared_ptr<EventState> state;
    const EventDescription* description = _eventService->GetDescriptionByType(data.Type);
    if (!description || !_eventService->IsEventActive(data.Type, state))
        return;
    if (description->Info.Descriptor == VillageCompleteEvent || description->Info.Descriptor == TieredTravelEvent)
        return;
    state->AnimateBar = true;
    UpdateEventBadge(data.Type);
}

void SidePanelController::UpdateSocialEventBadge() {
    SetStateData(_headerState.SocialEventData, [this](EventBadgeViewData& data) { return GetSocialEventHeader(data); });
}

bool SidePanelController::GetSocialEventHeader(EventBadgeViewData& data) {
    const auto state = _eventService->IsSocialEventActive();
    const auto social = _library->Get<SocialEventData>();
    const auto stats = _library->Get<GameStats>();
    if (InBoardGameGroup() || !state || !social || !stats || social->EventCompleteTime > ServerTime::Now())
        return false;
    const bool fast = stats->TotalSpins > 99;
    data.TimeEnd = state->EndsIn;
    data.Type = TlEventType::SocialEvent;
    data.HasProgress = true;
    data.ProgressViewData = {.Disabled = false,
                             .ProgressValue = _socialService->GetSocialEventNewFriendCount(social->EventStartTime),
                             .MaxValue = social->FriendCount,
                             .Type = TlEventType::SocialEvent,
                             .Reinitialize = _reinitializeProgress,
                             .FastAnimation = fast};
    data.InfoData = _eventService->GetInfoData(TlEventType::SocialEvent);
    data.FastAnimation = fast;
    data.BlueprintPath = _eventSettings->DefaultEventBadgePath;
    return true;
}

bool SidePanelController::GetStoreEventHeader(TlEventType type, EventViewData& data) {
    const bool applies = type == TlEventType::CouponEvent ? _multipliers->IsCouponEventMultiplierActive()
                                                          : _multipliers->IsPurchaseEventMultiplierActive();
    if (InBoardGameGroup() || !applies)
        return false;
    data.Type = type;
    data.EventName = Localize("EventTitle" + ToString(type));
    data.TimeEnd = _eventService->GetEventEnd(type);
    data.InfoData = _eventService->GetInfoData(type);
    return true;
}

void SidePanelController::UpdatePiggyBankBadge() {
    SetStateData(_headerState.PiggyBankData,
                 [this](PiggyBankBadgeViewData& data) { return GetPiggyBankEventHeader(data); });
}

bool SidePanelController::GetPiggyBankEventHeader(PiggyBankBadgeViewData& data) {
    std::shared_ptr<EventState> state;
    const PiggyBankAddOnData* addOn = _piggyBank->AddOn();
    if (InBoardGameGroup() || !_piggyBank->IsPiggyBankActive(state) || !addOn)
        return false;
    const int progress = state->Progress;
    const auto ratio = [](int part, int whole) { return whole > 0 ? static_cast<float>(part) / whole : 0.f; };
    data = {.Title = Localize("PiggyBankBadgeTitle"),
            .TimeEnd = state->EndsIn,
            .CurrentAmount = progress,
            .FillAmount = progress < addOn->Threshold
                              ? ratio(progress, addOn->Threshold)
                              : ratio(progress - addOn->Threshold, addOn->MaxAmount - addOn->Threshold),
            .ThresholdReached = progress >= addOn->Threshold,
            .FullBank = progress == addOn->MaxAmount,
            .Type = addOn->Type};
    return true;
}

void SidePanelController::OnPiggyBankBadgePressed() {
    if (_mainMechanicService->TryAddPopupFromBadge(UiBlueprintType::PiggyBankEvent) == BadgeOpenType::None)
        _orchestrator->Open<PiggyBankEventController>();
    UpdatePiggyBankBadge();
}

// The playroom's badges.

void SidePanelController::UpdatePlayroomBadges() {
    SetStateData(_headerState.TreeOfLifeData,
                 [this](PlayroomBadgeViewData& data) { return GetTreeOfLifeBadgeState(data); });
    SetStateData(_headerState.StarWheelData,
                 [this](PlayroomBadgeViewData& data) { return GetStarWheelBadgeState(data); });
}

void SidePanelController::OnCurrencyChanged(const CurrencyChanged& signal) {
    switch (signal.Operation.Currency.Type) {
    case CurrencyType::Tickets:
        // TODO(buildingevent): the building event's pointer
        // TODO(playroom): the board game's pointer and badge, between the two refreshes of the playroom badges
        UpdatePlayroomBadges();
        UpdatePlayroomBadges();
        break;
    case CurrencyType::SpinToken:
        SetStateData(_headerState.StarWheelData,
                     [this](PlayroomBadgeViewData& data) { return GetStarWheelBadgeState(data); });
        break;
    // TODO(playroom): Energy and Rolls refresh the board game's badge
    default: break;
    }
}

void SidePanelController::OnPlayroomBadgePressed(const PlayroomBadgeViewData& data) {
    const auto profile = _profiles->GetProfileData();
    if (!profile || !profile->Currencies)
        return;
    const int tickets = profile->Currencies->Tickets;
    const auto locked = [this](int requirement) {
        _alerts->ShowAlert(Localize("EventLockedTickets", requirement, "<sprite name=\"Stars\">"), AlertType::Error);
    };
    switch (data.RoomType) {
    case PlayroomRoom::TreeOfLife:
        if (tickets < _tolSettings->TreeOfLifeUnlockTickets) {
            locked(_tolSettings->TreeOfLifeUnlockTickets);
            break;
        }
        _orchestrator->Open<TreeOfLifeController>();
        if (profile->TolCache)
            profile->TolCache->TolSeen = true;
        break;
    case PlayroomRoom::TokenWheel:
        if (tickets >= _gameSettings->StarTokenUnlock)
            _orchestrator->Open<TokenWheelController>();
        else
            locked(_gameSettings->StarTokenUnlock);
        break;
    default: break;
    }
}

// The classic tournament's badge.

void SidePanelController::UpdateTournamentBadge() {
    SetStateData(_headerState.TournamentData,
                 [this](TournamentBadgeViewData& data) { return GetTournamentState(data); });
}

bool SidePanelController::TakeBonusInfoTurn(bool unlocked, bool realtime) {
    const auto stats = _library->Get<GameStats>();
    const DateTime now = ServerTime::Now();
    bool& wanted = realtime ? _infoMsngr->CanShowRealtimeTournamentInfo : _infoMsngr->CanShowTournamentInfo;
    if (!unlocked || !stats || _mainMechanicService->IsAddOnInfoOn() ||
        _increaseAnimation->CurrentState != AnimatorState::None || !wanted ||
        now <= stats->LastTournamentInfoSeen.AddHours(BONUS_INFO_POPUP_COOLDOWN_HOURS))
        return false;
    _timeLeftForBonusPopup = BONUS_INFO_POPUP_TIME;
    _bonusInfoRealtime = realtime;
    stats->LastTournamentInfoSeen = now;
    wanted = false;
    return true;
}

bool SidePanelController::ShowsBonusInfo(bool unlocked, bool realtime) {
    // The bubble stays while its five seconds run, through the refreshes in between.
    return TakeBonusInfoTurn(unlocked, realtime) || (_timeLeftForBonusPopup && _bonusInfoRealtime == realtime);
}

std::vector<EventPanelRewardViewData> SidePanelController::GetRewardViews(const std::vector<PlayerCurrency>& rewards) {
    std::vector<EventPanelRewardViewData> views;
    for (const PlayerCurrency& reward : rewards)
        views.push_back({.Type = reward.Type, .Amount = Localization::Instance().GetShortLocalizedAmount(reward)});
    return views;
}

std::string SidePanelController::BonusInfoSubTitle(TournamentThemeType theme) const {
    return Localize("TournamentBonusRewardTierInfo",
                    "<sprite name=\"" + _tournamentSettings->GetTheme(theme).PointIconName + "\">");
}

bool SidePanelController::GetTournamentState(TournamentBadgeViewData& data) {
    TournamentProgress* tournament = _tournaments->GetActiveTournament(true);
    if (!tournament || !_tournaments->AreTournamentConditionsFulfilled())
        return false;
    const int need = _tournaments->GetTournamentUnlockAmount(tournament->RewardModuleId);
    _tournaments->TrySendTelemetry(*tournament);
    data.TournamentType = _tournamentSettings->GetSettings(tournament->RewardModuleId).TournamentType;
    int rank = _tournaments->GetTournamentRank(tournament);
    if (_tournaments->TournamentWillAnimateRank())
        rank = _tournaments->LastTournamentRank;
    int moved = 0;
    if (_tournaments->CanAnimateTournamentRank())
        _tournaments->IsTournamentRankChanged(moved);
    data.AnimatePositionChange = moved != 0;
    data.PositionsMoved = moved;
    data.PlaceInTournament = moved != 0 ? _tournaments->LastTournamentRank : rank;
    data.UnlockInfo = "Locked!";
    data.Locked = tournament->MagicItems < need;
    data.Completed = tournament->Unlocked && !TournamentProgressExtensions::IsInProgress(tournament);
    data.CurrentAmount = tournament->MagicItems;
    data.NeedAmount = need;
    data.TypeVisualData.Type = tournament->Type;
    data.TimeEnd = DateTime::FromUnixTimestamp(tournament->TournamentEndsIn);
    data.Theme = tournament->Theme;
    if (!_tournaments->CheckIfAddOnActiveNew(tournament) || !TournamentProgressExtensions::IsInProgress(tournament))
        return true;
    data.BonusInfoData.Disabled = !ShowsBonusInfo(tournament->Unlocked, false);
    std::vector<PlayerCurrency> best;
    _tournaments->GetBestBonusBarRewards(TournamentService::GetBonusRewardListId(tournament), tournament->Identifier,
                                         best);
    data.BonusInfoData.RewardDatas = GetRewardViews(best);
    data.BonusInfoData.SubTitle = BonusInfoSubTitle(tournament->Theme);
    return true;
}

void SidePanelController::OnAnimateRealtimeTournamentRank() {
    UpdateRealtimeTournamentBadges();
    _realtimeTournaments->ResetTournamentRankAnimation();
    _realtimeTournaments->UpdateTournamentLastRank();
}

void SidePanelController::OnAnimateTournamentRank() {
    UpdateTournamentBadge();
    _tournaments->ResetTournamentRankAnimation();
    _tournaments->UpdateTournamentLastRank();
}

void SidePanelController::OnAnimateTournamentBonusBar(const AnimateTournamentBonusBarSignal& signal) {
    if (signal.Realtime)
        OnAnimateRealtimeTournamentBonusBarNew();
    else
        OnAnimateTournamentBonusBarNew();
}

void SidePanelController::OnAnimateTournamentBonusBarNew() {
    TournamentProgress* tournament = _tournaments->GetActiveTournament(false);
    std::vector<ConfigWrapper::TournamentBonusData> all;
    if (!tournament || !_tournaments->CheckIfAddOnActiveNew(tournament) ||
        !_tournaments->TryGetTournamentBonusRewards(TournamentService::GetBonusRewardListId(tournament),
                                                    tournament->Identifier, all) ||
        !_headerState.TournamentData) {
        // No bar will play: what waited for it goes on now, not when the service's lock runs out.
        OnTournamentBonusBarAnimationDoneNew(false);
        UpdateTournamentBadge();
        return;
    }
    ProgressTweenViewData& bar = *_headerState.TournamentData->ViewData.NewProgressBar;
    const auto* window = Window ? dynamic_cast<SidePanelWindow*>(Window.Get()) : nullptr;
    const float width = window ? window->FillBarWidth() : 0;
    bar.TierAnims.clear();
    for (size_t n = 0; n < all.size(); ++n) {
        std::vector<ConfigWrapper::TournamentBonusData> gifts;
        // Past the bar's last entry there is no segment to show.
        if (n > 0 && tournament->BonusRewardCollected + static_cast<int>(n) >= std::ssize(all))
            break;
        const int tier =
            TournamentService::GetCurrentTierGifts(static_cast<int>(n) + tournament->BonusRewardCollected, all, gifts);
        const int64_t hi = TournamentService::GetTierMaxPoints(tier, all);
        const int64_t lo = tier > 0 ? TournamentService::GetTierMaxPoints(tier - 1, all) : 0;
        ProgressTweenViewData::TierAnim anim{
            .AnimateFrom = BonusBarFraction(static_cast<double>(n == 0 ? tournament->BonusPointsDisplay : lo),
                                            static_cast<double>(lo), static_cast<double>(hi)),
            .AnimateTo = BonusBarFraction(static_cast<double>(tournament->BonusPoints), static_cast<double>(lo),
                                          static_cast<double>(hi))};
        for (const ConfigWrapper::TournamentBonusData& gift : gifts)
            anim.RewardItems.push_back(
                {.TargetReached = tournament->BonusPointsDisplay >= gift.Points,
                 .Position = width * BonusBarFraction(static_cast<double>(gift.Points), static_cast<double>(lo),
                                                      static_cast<double>(hi)),
                 .PrizeId = gift.PrizeId});
        const auto sameGifts = [&](const ProgressTweenViewData::TierAnim& other) {
            return other.AnimateTo == anim.AnimateTo &&
                   (anim.RewardItems.empty() || std::ranges::equal(other.RewardItems, anim.RewardItems, {},
                                                                   &TournamentBonusBarGiftItemViewData::PrizeId,
                                                                   &TournamentBonusBarGiftItemViewData::PrizeId));
        };
        if (std::ranges::none_of(bar.TierAnims, sameGifts))
            bar.TierAnims.push_back(std::move(anim));
        if (hi >= tournament->BonusPoints)
            break;
    }
    tournament->BonusPointsDisplay = tournament->BonusPoints;
    bar.Realtime = false;
    bar.Callback = [this](bool realtime) { OnTournamentBonusBarAnimationDoneNew(realtime); };
    bar.Dirtied.Invoke();
    UpdateTournamentBadge();
}

void SidePanelController::OnTournamentBonusBarAnimationDoneNew(bool) {
    std::string name;
    if (_mainMechanicService->CheckPopupsAndTryAutoSpin(name) == AutospinCondition::NormalState) {
        if (_interactionMutex->IsLocked())
            _interactionMutex->Release();
    } else {
        _interactionMutex->Acquire(name, 30);
    }
}

void SidePanelController::OnTournamentBadgePressed(const TournamentBadgeViewData& data) {
    const TournamentProgress* tournament = _tournaments->GetActiveTournament(true);
    if (!tournament)
        return;
    if (!TournamentProgressExtensions::IsInProgress(tournament) &&
        tournament->AfterClaimBadgeTime < ServerTime::Now().ToUnixTimestamp())
        return;
    const UiBlueprintType window = data.Locked ? UiBlueprintType::TournamentLocked : UiBlueprintType::Tournament;
    const std::any parameter = data.Locked ? std::any(true) : std::any();
    if (_mainMechanicService->TryAddPopupFromBadge(window, parameter) == BadgeOpenType::None) {
        if (data.Locked)
            _orchestrator->Open<TournamentLockedController>();
        else
            _orchestrator->Open<TournamentController>();
        _eventQueue->Enqueue("tournament-badge-click", Json::Object({{"Locked", data.Locked}}));
    }
    UpdateTournamentBadge();
}

// The realtime tournament's badges.

void SidePanelController::UpdateRealtimeTournamentBadges() {
    SetStateData(_headerState.RealTimeTournamentData,
                 [this](RealtimeTournamentBadgeViewData& data) { return GetRealtimeTournamentState(data); });
    SetStateData(_headerState.EndedRealTimeTournamentData,
                 [this](EndedTournamentBadgeViewData& data) { return GetEndedRealtimeTournamentState(data); });
}

bool SidePanelController::GetRealtimeTournamentState(RealtimeTournamentBadgeViewData& data) {
    const RealtimeTournamentData* tournament =
        InBoardGameGroup() ? nullptr : _realtimeTournaments->GetActiveTournament();
    if (!tournament)
        return false;
    // The points of a run before reach the server once after each start.
    if (!std::exchange(_onceForRTT, true))
        _realtimeTournaments->SetUpdatedPoints(tournament->Identifier, tournament->Points);
    data.TierInfoBubbleData = GetTierInfoBubble(*tournament);
    int moved = 0;
    if (_realtimeTournaments->CanAnimateTournamentRank())
        _realtimeTournaments->IsTournamentRankChanged(moved);
    data.Rank =
        _realtimeTournaments->TournamentWillAnimateRank() ? _realtimeTournaments->LastTournamentRank : tournament->Rank;
    data.AnimatePositionChange = moved != 0;
    data.PositionsMoved = moved;
    data.TimeEnd = DateTime::FromUnixTimestamp(tournament->ValidUntil);
    data.Unlocked = tournament->Unlocked;
    data.Theme = tournament->Theme;
    data.FillAmount = tournament->UnlockPoints > 0
                          ? static_cast<float>(tournament->Points) / static_cast<float>(tournament->UnlockPoints)
                          : 1.f;
    data.LockedProgressText = Format("{}/{}", tournament->Points, tournament->UnlockPoints);
    if (!_realtimeTournaments->CheckIfAddOnActiveNew(tournament)) {
        data.BonusInfoData.Disabled = true;
        return true;
    }
    data.BonusInfoData.Disabled = !ShowsBonusInfo(tournament->Unlocked, true);
    std::vector<PlayerCurrency> best;
    _realtimeTournaments->GetBestBonusBarRewards(best);
    data.BonusInfoData.RewardDatas = GetRewardViews(best);
    data.BonusInfoData.SubTitle = BonusInfoSubTitle(tournament->Theme);
    return true;
}

RealtimeTournamentTierInfoNotificationViewData
SidePanelController::GetTierInfoBubble(const RealtimeTournamentData& tournament) {
    RealtimeTournamentTierInfoNotificationViewData bubble{
        .Identifier = PopupHistoryTarget::RealtimeTournamentTierInfo(tournament.Identifier)};
    const RealtimeTournamentTiers tier = _realtimeTournaments->GetMyTier(&tournament);
    if (tier == RealtimeTournamentTiers::Top10)
        return bubble;
    const RealtimeTournamentTiers next = RealtimeTournamentService::GetNextTier(tier);
    const RealtimeTournamentTierData* row = _realtimeTournaments->GetTournamentTierData(next);
    const bool show = _popupHistory->GetOrCreate(bubble.Identifier)->Information.CanShow();
    if (!row || !show)
        return bubble;
    bubble.BadgeIcon = _realtimeTournamentSettings->GetTierVisual(next);
    bubble.Rewards = _realtimeTournaments->CreateRewardList(
        _realtimeTournaments->GetTournamentReward(&tournament, next, RealtimeTournamentService::TopRanks), true);
    const int64_t points = RealtimeTournamentService::GetPointsToReachForTier(
        &tournament, _realtimeTournaments->GetTournamentTierInfo(&tournament, next));
    bubble.PointsNeeded = Localize("PtsNeed", NumberExtensions::PrettyString(points, 1000));
    bubble.TierTitle = Localize("BadgeTierInfoSubtitle", Localize(row->Title));
    bubble.Disabled = false;
    return bubble;
}

void SidePanelController::OnTierInfoBubbleClosed(const RealtimeTournamentTierInfoNotificationViewData& bubble) {
    if (_popupHistory->TryGet(bubble.Identifier))
        _popupHistory->ChangeShowInfo(bubble.Identifier, PopupShowInfo::Hide);
    UpdateTournamentBadge();
}

void SidePanelController::OnAfterSpinCheckDone() {
    UpdateTournamentBadge();
    const RealtimeTournamentData* running = _realtimeTournaments->GetActiveTournament();
    if (running && _realtimeTournaments->GetTournamentTierInfoNotifState()) {
        _realtimeTournaments->SetTournamentTierInfoNotifState(false);
        const PopupHistoryTarget target = PopupHistoryTarget::RealtimeTournamentTierInfo(running->Identifier);
        _popupHistory->GetOrCreate(target);
        _popupHistory->ChangeShowInfo(target, PopupShowInfo::Hide);
    }
    // TODO(playroom): while a realtime tournament runs, the board game's badge refreshes here too
    UpdateRealtimeTournamentBadges();
}

bool SidePanelController::GetEndedRealtimeTournamentState(EndedTournamentBadgeViewData& data) {
    const RealtimeTournamentData* tournament =
        InBoardGameGroup() ? nullptr : _realtimeTournaments->GetAfterClaimTournament();
    if (!tournament)
        return false;
    data.Rank = tournament->Rank;
    data.Identifier = tournament->Identifier;
    data.Theme = tournament->Theme;
    return true;
}

void SidePanelController::OnRealtimeTournamentBadgePressed(const RealtimeTournamentBadgeViewData& data) {
    if (!_realtimeTournaments->GetActiveTournament())
        return;
    const UiBlueprintType window =
        data.Unlocked ? UiBlueprintType::RealtimeTournament : UiBlueprintType::RealtimeTournamentLocked;
    if (_mainMechanicService->TryAddPopupFromBadge(window, std::any()) == BadgeOpenType::None) {
        if (data.Unlocked)
            _orchestrator->Open<RealtimeTournamentController>();
        else
            _orchestrator->Open<RealtimeTournamentLockedController>();
        _eventQueue->Enqueue("rtt-badge-click", Format("Unlocked:{}", data.Unlocked ? "True" : "False"));
    }
    UpdateRealtimeTournamentBadges();
}

void SidePanelController::OnEndedRealtimeTournamentBadgePressed(const EndedTournamentBadgeViewData& data) {
    const RealtimeTournamentData* tournament = _realtimeTournaments->GetTournamentById(data.Identifier);
    if (!tournament)
        return;
    if (_mainMechanicService->TryAddPopupFromBadge(UiBlueprintType::RealtimeTournament, std::any()) ==
        BadgeOpenType::None)
        _orchestrator->Open<RealtimeTournamentController>(*tournament);
    UpdateRealtimeTournamentBadges();
}

void SidePanelController::OnAnimateRealtimeTournamentBonusBarNew() {
    RealtimeTournamentData* tournament = _realtimeTournaments->GetActiveTournament();
    std::vector<ConfigWrapper::TournamentBonusData> all;
    if (!tournament || !_realtimeTournaments->CheckIfAddOnActiveNew(tournament) ||
        !_realtimeTournaments->GetBonusRewardConfig(tournament->Identifier, all) ||
        !_headerState.RealTimeTournamentData) {
        OnTournamentBonusBarAnimationDoneNew(true);
        UpdateRealtimeTournamentBadges();
        return;
    }
    ProgressTweenViewData& bar = *_headerState.RealTimeTournamentData->ViewData.NewProgressBar;
    const auto* window = Window ? dynamic_cast<SidePanelWindow*>(Window.Get()) : nullptr;
    const float width = window ? window->RealtimeFillBarWidth() : 0;
    bar.TierAnims.clear();
    for (size_t n = 0; n < all.size(); ++n) {
        std::vector<ConfigWrapper::TournamentBonusData> gifts;
        // Past the bar's last entry there is no segment to show.
        if (n > 0 && tournament->BonusRewardCollected + static_cast<int>(n) >= std::ssize(all))
            break;
        const int tier = RealtimeTournamentService::GetCurrentTierGifts(
            static_cast<int>(n) + tournament->BonusRewardCollected, all, gifts);
        const auto hi = static_cast<double>(RealtimeTournamentService::GetTierMaxPoints(tier, all));
        const auto lo = static_cast<double>(RealtimeTournamentService::GetTierMaxPoints(tier - 1, all));
        ProgressTweenViewData::TierAnim anim{
            .AnimateFrom = BonusBarFraction(static_cast<double>(n == 0 ? tournament->BonusPointsDisplay : 0), lo, hi),
            .AnimateTo = BonusBarFraction(static_cast<double>(tournament->BonusPoints), lo, hi)};
        for (const ConfigWrapper::TournamentBonusData& gift : gifts)
            anim.RewardItems.push_back({.TargetReached = tournament->BonusPointsDisplay >= gift.Points,
                                        .Position = width * BonusBarFraction(static_cast<double>(gift.Points), lo, hi),
                                        .PrizeId = gift.PrizeId});
        bar.TierAnims.push_back(std::move(anim));
        if (hi >= static_cast<double>(tournament->BonusPoints))
            break;
    }
    tournament->BonusPointsDisplay = tournament->BonusPoints;
    bar.Realtime = true;
    bar.Callback = [this](bool realtime) { OnTournamentBonusBarAnimationDoneNew(realtime); };
    bar.Dirtied.Invoke();
    UpdateRealtimeTournamentBadges();
}
