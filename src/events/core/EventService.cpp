/*
 * Keeps the saved states of timed events in step with the configured records and answers which
 * events are active. When loading completes, ValidateEventData restarts, expires or adds states,
 * applies the configurations, and only then gathers unpaid rewards and fires its signals. Later
 * questions mostly go through IsEventActive, which is more than a query: it may remove an expired
 * state, record a start, open a tiered travel window and fire EventChangedSignal. The lists,
 * sorted choices and add-on windows build on that check, while GetEventState and the plain stage
 * getters read the saved state without it.
 */
#include "events/core/EventService.h"

#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/currency/Currencies.h"
#include "data/kinds/MultiplierType.h"
#include "data/kinds/ProductType.h"
#include "data/kinds/TlEventTypeExtensions.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/BingoEventCache.h"
#include "data/profile/PyramidData.h"
#include "data/profile/ShopEventRecords.h"
#include "data/records/BingoEventRecords.h"
#include "data/signals/BuildingSignals.h"
#include "economy/IChapterProgress.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/rewards/RewardService.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "events/buildingevent/BuildingEventService.h"
#include "events/buildingevent/BuildingEventSettings.h"
#include "events/core/EventAddOns.h"
#include "events/core/EventConfigService.h"
#include "events/core/EventData.h"
#include "events/core/EventSettings.h"
#include "events/core/EventSwitch.h"
#include "events/core/EventTablePatches.h"
#include "events/core/IEventSocial.h"
#include "events/core/IPurchaseMultipliers.h"
#include "events/core/SocialEventAddOnData.h"
#include "events/core/TeamChestEventRecords.h"
#include "events/frenzy/FrenzyService.h"
#include "events/playroom/BoardGameEventSettings.h"
#include "events/trading/TradingEventHelper.h"
#include "net/config/ConfigService.h"
#include "shell/events/EventSignals.h"

#include <algorithm>
#include <numeric>

REGISTER_SERVICE(EventService, IEventQueries);

using namespace TlEventTypeExtensions;

namespace {

/// The types that players of the "board_game" group may have.
bool KeptInBoardGameSetup(TlEventType type) {
    using enum TlEventType;
    // A type missing from this list loses its saved state when ValidateEventData runs for a player
    // of that group, and no new state is added for it. A new event meant for those players has to
    // be listed here.
    static const std::vector<TlEventType> kept = {BoardGame,
                                                  BoardGameChestEvent,
                                                  BoardGameGiftEvent,
                                                  Bingo,
                                                  TeamChest,
                                                  SpecialGift,
                                                  Building,
                                                  Attack,
                                                  Raid,
                                                  PelicanPost,
                                                  SunnyDays,
                                                  MusicNights,
                                                  SportEvent,
                                                  MotorEvent,
                                                  Halloween,
                                                  Christmas,
                                                  NewbieFestival,
                                                  CandyRush,
                                                  CoolFrenzy,
                                                  DreamVacation,
                                                  GemCollector,
                                                  RoadTrip,
                                                  RockNRoll,
                                                  TripShot,
                                                  WalkOfFame,
                                                  CelebrityMansions,
                                                  PaparazziFinds,
                                                  TieredTravel1,
                                                  TieredTravel2,
                                                  TieredTravel3,
                                                  TieredTravel4,
                                                  SurpriseBalloon};
    return std::ranges::find(kept, type) != kept.end();
}

// Ranks descriptors for choosing the event that takes over the spinner reels; the lowest number
// wins. Travel and tiered travel share rank 3, so between them the order of the saved states
// decides.
int OverrideSpinnerReelComparable(TlEventDescriptor descriptor) {
    switch (descriptor) {
    case TlEventDescriptor::FestivalEvent: return 1;
    case TlEventDescriptor::ProgressEvent: return 2;
    case TlEventDescriptor::VillageCompleteEvent:
    case TlEventDescriptor::TieredTravelEvent: return 3;
    case TlEventDescriptor::ChestMania: return 4;
    case TlEventDescriptor::TeamEvent: return 5;
    default: return 6;
    }
}

// Differs from the reel ranking in one place: chest mania comes before the travel events here, at
// 3 against 4. The two orders are separate on purpose of use, so a change to one does not carry
// over to the other.
int OverrideSpinIndexComparable(TlEventDescriptor descriptor) {
    switch (descriptor) {
    case TlEventDescriptor::FestivalEvent: return 1;
    case TlEventDescriptor::ProgressEvent: return 2;
    case TlEventDescriptor::VillageCompleteEvent:
    case TlEventDescriptor::TieredTravelEvent: return 4;
    case TlEventDescriptor::ChestMania: return 3;
    case TlEventDescriptor::TeamEvent: return 5;
    default: return 6;
    }
}

} // namespace

void EventService::Initialize() {
    // Validation waits for this signal because it works on the saved states and the event records,
    // and it returns without doing anything if the states are not there.
    _signal->Subscribe<LoadCompletedSignal>(this, &EventService::ValidateEventData);
    _signal->Subscribe<TaskCompletedSignal>(this, &EventService::ProgressTravelEvents);
    _signal->Subscribe<HideUiSignal>(this, [this](const HideUiSignal& signal) { _uiHidden = signal.Hide; });
}

std::shared_ptr<EventStates> EventService::States() const {
    return _data->Get<EventStates>();
}

std::shared_ptr<LimitedEventCache> EventService::LimitedEvents() const {
    return _data->Get<LimitedEventCache>();
}

int EventService::LatestChapter() const {
    // Zero stands for no unlocked chapter and is then stored as the chapter of restarted and added
    // states.
    return _chapters->GetLatestUnlockedChapterId().value_or(0);
}

bool EventService::PlaysBoardGame() const {
    return _configManifestService->InGroup(ConfigManifestService::BOARD_GAME);
}

// Collects the records in the order the library lists them. The pointers are borrowed from the
// library's records, so they are meant for immediate use and not for keeping.
std::vector<const EventData*> EventService::RecordsOf(TlEventType type) const {
    std::vector<const EventData*> records;
    for (const auto& record : _data->GetAll<EventData>()) {
        if (record->Type == type)
            records.push_back(record.get());
    }
    return records;
}

// Validation.

void EventService::StartOver(EventState& state, const EventData& record, int chapter) {
    // Turns an existing state into the first stage of a new occurrence. Copying the record's end
    // and identifier also settles the comparison in ValidateEventData, so the next validation with
    // the same record leaves the player's progress alone.
    TryResetEventStats(record);
    state.EndsIn = record.ValidUntil;
    // Clearing this flag lets the next activation check announce the event again.
    state.SignalSent = false;
    state.VillageLvl = chapter;
    state.Stage = 0;
    state.Progress = 0;
    state.SubData = 0;
    state.TempProgress = 0;
    state.Identifier = record.Identifier;
    state.SegmentedProgress.clear();
    // A new occurrence asks its own goals, and gives a tiered travel event its own window again.
    state.MaxProgress = 0;
    state.ActivatedEndsIn = DateTime::MinValue();
    // The override works once: the exchange clears it, so only the first state restarted or added
    // after it was set begins at NewStage.
    if (std::exchange(OverrideStage, false))
        state.Stage = NewStage;
}

// Matches saved states with the current records in a fixed order: existing states first, then the
// list of occurrences already given, then new states, and last the steps that depend on all of
// them. Without saved states or that list it stops before any change or signal.
void EventService::ValidateEventData() {
    std::vector<std::shared_ptr<EventData>> records;
    for (const auto& record : _data->GetAll<EventData>())
        records.push_back(record);
    const auto states = States();
    const auto limited = LimitedEvents();
    if (!states || !limited)
        return;
    const int chapter = LatestChapter();
    const bool boardGame = PlaysBoardGame();
    if (boardGame)
        std::erase_if(states->Events, [](const auto& state) { return !KeptInBoardGameSetup(state->Type); });
    const auto firstOf = [&](TlEventType type) {
        const auto found = std::ranges::find(records, type, [](const auto& record) { return record->Type; });
        return found == records.end() ? nullptr : found->get();
    };
    // Team events other than Bingo are skipped by both loops below, so this method neither
    // restarts, expires nor adds them.
    const auto isTeamEvent = [&](TlEventType type) {
        return type != TlEventType::Bingo && IsCorrectEventDescriptor(type, TlEventDescriptor::TeamEvent);
    };

    // The loop walks a copy of the list, so a reset that adds or removes a state cannot invalidate
    // it.
    for (const auto& state : std::vector(states->Events)) {
        if ((boardGame && !KeptInBoardGameSetup(state->Type)) || isTeamEvent(state->Type))
            continue;
        if (const EventData* record = firstOf(state->Type)) {
            // A state lives until its end moves; but a pyramid of another identifier is a new quest, which starts
            // at its first mission even when it ends when the last one did.
            const bool newQuest = state->Type == TlEventType::Pyramid && record->Identifier != state->Identifier;
            if (record->ValidUntil != state->EndsIn || newQuest)
                StartOver(*state, *record, chapter);
        } else {
            // With no record left, the end is put 30 seconds into the past. For an event that is
            // judged by this end, the next activation check then removes the state and fires the
            // signal that it is off. A type described as InfiniteTime stays valid even so.
            state->EndsIn = ServerTime::Now() - TimeSpan::FromSeconds(30);
        }
    }

    // Forgets occurrences that no record mentions any more. Those still on record have to stay,
    // since the loop below relies on them to tell which occurrences were already given.
    std::erase_if(limited->Events, [&](const LimitedEvent& taken) {
        return std::ranges::none_of(records, [&](const auto& record) {
            return record->Type == taken.Type && record->Identifier == taken.Identifier;
        });
    });

    for (const auto& record : records) {
        // An occurrence is given once. If its state has since been removed, the remembered pair of
        // type and identifier keeps it from being added again with fresh progress, while a new
        // identifier gets through.
        if ((boardGame && !KeptInBoardGameSetup(record->Type)) || isTeamEvent(record->Type) ||
            states->GetEvent(record->Type) || limited->ContainsEvent(record->Type, record->Identifier))
            continue;
        TryResetEventStats(*record);
        const auto state = states->AddEvent(*record);
        limited->AddLimitedEvent(record->Type, record->Identifier);
        state->VillageLvl = chapter;
        state->SegmentedProgress.clear();
        if (std::exchange(OverrideStage, false))
            state->Stage = NewStage;
    }

    std::vector<EventConfig> configs;
    for (const auto& record : records) {
        // The add-on keeps the type, so that whoever reads its configuration later knows whose it is.
        if (auto* addOn = GetAdditionalData(record->Type).Edit<EventAddOnData>()) {
            addOn->Configs.Type = record->Type;
            configs.push_back(addOn->Configs);
        }
    }
    // Applied before the steps below, so whatever the configurations change is in place when
    // rewards are looked up.
    _tablePatches->Apply(std::move(configs));

    VerifyPregameEventRewards();
    CheckIfAnyFestivalHasBucks();
    VerifyTravelEventBadgeHistory();
    // The signals come last, so that listeners find the states, the tables and the pending rewards
    // already settled.
    _signal->Fire<EventDataConfigLoadedSignal>();
    _signal->Fire<EventDataValidatedSignal>();
}

// Resets what an event keeps outside its EventState. A resetter registered for the type replaces
// the switch entirely, so a case below does not run for such a type.
void EventService::TryResetEventStats(const EventData& record) {
    using enum TlEventType;
    if (const auto reset = _resetters.find(record.Type); reset != _resetters.end())
        return reset->second(record);
    switch (record.Type) {
    case Trading: _trading->ResetTradingEventChests(); break;
    case PurchaseMultiplier:
        if (const auto purchases = _data->Get<PurchaseMultiplierEventData>()) {
            purchases->PurchasesMade = 0;
            purchases->StartTime = record.StartedAt;
        }
        break;
    case CouponEvent:
        if (const auto coupons = _data->Get<CouponEventCache>())
            *coupons = {};
        break;
    case Airplanes:
    case AirBalloons: _frenzyService->ResetEnergyUsed(record.Type); break;
    case SocialEvent:
        _social->RestartSocialEvent(record, GetAdditionalDataTyped<SocialEventAddOnData>(SocialEvent));
        break;
    case Pyramid:
        if (const auto quest = _data->Get<PyramidData>()) {
            const auto wallet = _data->Get<Currencies>();
            quest->Reset();
            // The new quest starts from the coins the player holds now, or from zero when there is
            // no wallet. The reset has to come first, so that it does not undo this stage setup.
            quest->ResetStage(wallet ? wallet->Coins : 0);
        }
        break;
    case Building:
        // The data is reset before the default supplies are handed out, so the supplies belong to
        // the new occurrence.
        _buildingEvent->ResetEventData(record);
        _buildingEvent->GiveDefaultSupplies();
        break;
    case Bingo:
        // Ties the cards to the player's present team. A player without a team keeps the previous
        // value.
        if (const auto bingo = _data->Get<BingoEventCache>(); bingo && _social->IsInTeam())
            bingo->TeamId = _social->MyTeamId();
        break;
    default: break;
    }
}

EventAddOn EventService::GetAdditionalData(TlEventType type) const {
    using enum TlEventType;
    const int number = static_cast<int>(type);
    // Type numbers outside 1 to 64 get an empty add-on without any search of the records.
    if (number < 1 || number > 64)
        return {};
    const auto records = RecordsOf(type);
    if (records.empty())
        return {};
    // When several records share a type, the last one supplies the add-on.
    const EventAddOn& addOn = records.back()->AdditionalData;
    if (IsTravelEvent(type)) {
        const auto* travel = addOn.As<TravelEventAddOnData>();
        // A travel add-on without rows counts as no add-on. GetRewardList relies on this
        // difference when it chooses between the event's own rows and the default table.
        return travel && !travel->Datas.empty() ? addOn : EventAddOn();
    }
    switch (type) {
    case Puzzle:
    case Trading:
    case PelicanPost:
    case BetBig:
    case Airplanes:
    case Build:
    case AirBalloons:
    case AdditionalEventOne:
    case UpdateGameEvent: return {};
    // Team chests and Bingo accept only their own kind of add-on. One of another kind is answered
    // as empty, so callers do not receive data they cannot read.
    case TeamChest: return addOn.Is<TeamChestEventAddOnData>() ? addOn : EventAddOn();
    case Bingo: return addOn.Is<BingoEventAddOnData>() ? addOn : EventAddOn();
    default: return addOn;
    }
}

EventAddOn EventService::GetEventProgressData(TlEventType type) const {
    if (type != TlEventType::TeamChest && type != TlEventType::Bingo)
        return {};
    const DateTime now = ServerTime::Now();
    const EventData* running = nullptr;
    for (const EventData* record : RecordsOf(type)) {
        // Both ends are exclusive, so a record starting at this very moment does not count yet. If
        // several records are running, the last one is used.
        if (record->StartedAt < now && record->ValidUntil > now)
            running = record;
    }
    return running ? running->EventProgressData : EventAddOn();
}

void EventService::VerifyPregameEventRewards() {
    // Pending rewards are gathered on the first validation only, and the flag is set even if no
    // event is active. A later validation therefore leaves FailedEventRewards as it is.
    if (std::exchange(_validateRewards, true))
        return;
    std::vector<std::shared_ptr<EventState>> active;
    if (!GetActiveEvents(active))
        return;
    std::vector<EventReward> rewards;
    // Each call appends to the same list, so the stages of one event stay together and in
    // ascending order, the order in which PassPaidStage can follow them.
    for (const auto& state : active)
        TryAddEventRewardsInQueue(state, rewards);
    FailedEventRewards = std::move(rewards);
}

// Unlocks bucks in the wallet as soon as one active festival offers them. It only switches the
// flags on; finding no such festival does not switch them off again.
bool EventService::CheckIfAnyFestivalHasBucks() {
    const auto wallet = _data->Get<Currencies>();
    if (!wallet)
        return false;
    std::vector<TlEventType> active;
    GetActiveEvents(active);
    for (const TlEventType type : active) {
        if (IsCorrectEventDescriptor(type, TlEventDescriptor::FestivalEvent) &&
            _rewardService->CheckIfEventContainsCurrency(type, CurrencyType::Bucks)) {
            wallet->BucksUnlocked = true;
            _eventHasBucks = true;
            return true;
        }
    }
    return false;
}

void EventService::VerifyTravelEventBadgeHistory() {
    // The badges keep their own history of what they animated; this only wakes the travel events up.
    std::vector<TlEventType> travel;
    // Both calls append to the same vector, so the second adds the tiered events to the travel
    // events found by the first.
    TryFetchAllEventsOfDescriptor(TlEventDescriptor::VillageCompleteEvent, travel);
    TryFetchAllEventsOfDescriptor(TlEventDescriptor::TieredTravelEvent, travel);
    if (std::ranges::any_of(travel, [this](TlEventType type) {
            return std::ranges::find(SingleTierEvents, type) != SingleTierEvents.end();
        }))
        GetActiveSingleTierEvent();
}

void EventService::ForceRemoveEvents(bool remove) {
    const auto states = States();
    if (!remove || !states)
        return;
    // The copy allows states to be removed during the loop, and its shared pointers keep each
    // state alive, so the type can still be read for the signal after the removal.
    for (const auto& state : std::vector(states->Events)) {
        states->RemoveEvent(state->Type);
        _signal->Fire(EventChangedSignal{.EventOn = false, .Type = state->Type});
    }
}

void EventService::Reset() {
    HasShownEventPopup.clear();
}

// Activation.

bool EventService::IsEventActive(TlEventType type) {
    std::shared_ptr<EventState> state;
    return IsEventActive(type, state);
}

// Gate in front of the activation rules. The state is null whenever the result is false, so
// callers may test either one.
bool EventService::IsEventActive(TlEventType type, std::shared_ptr<EventState>& state) {
    state = nullptr;
    // While timed events are switched off, the rules below do not run at all, so no state is
    // removed, started or announced.
    if (!_switch->TimedEventsActive)
        return false;
    const bool active = IsEventActiveInternal(type, state);
    // The inner check leaves the state set when only the requirements fail, so it is cleared here
    // to keep the promise of a null state.
    if (!active)
        state = nullptr;
    return active;
}

// Expects the saved states to exist, which holds for its callers because each has just read a
// state from them. The signal follows the removal, so listeners no longer find the event.
void EventService::RemoveExpired(TlEventType type) {
    States()->RemoveEvent(type);
    _signal->Fire(EventChangedSignal{.EventOn = false, .Type = type});
}

bool EventService::IsEventActiveInternal(TlEventType type, std::shared_ptr<EventState>& state) {
    state = GetEventState(type);
    if (!state)
        return false;
    // Validity comes before the requirements, because the two failures differ: an expired event
    // loses its state, while one that lacks spins, tickets or a team keeps it and may become
    // active later.
    if (!IsEventStillValid(*state)) {
        state = nullptr;
        RemoveExpired(type);
        return false;
    }
    if (!AreBasicEventRequirementsMet(*state))
        return false;
    // The start time is recorded at the first successful check, not when the state was added, and
    // later checks leave it alone.
    if (!state->Started) {
        state->StartTime = ServerTime::Now();
        state->Started = true;
    }
    if (!std::exchange(state->SignalSent, true))
        _signal->Fire(EventChangedSignal{.EventOn = true, .Type = type});
    return true;
}

bool EventService::InBoardGameEventSetup(TlEventType type) {
    return KeptInBoardGameSetup(type);
}

bool EventService::IsEventStillValid(const EventState& state) const {
    // Eligibility depends on the start time held in the state. A player who is not eligible makes
    // the team chest event invalid, so the activation check removes its state.
    if (state.Type == TlEventType::TeamChest && !_social->IsPlayerEligibleForTeamEvent(state.StartTime))
        return false;
    const DateTime now = ServerTime::Now();
    const EventDescription* description = GetDescriptionByType(state.Type);
    if (!description)
        return now < state.EndsIn;
    // A window opened for this player replaces the common end. With EndsIn at 18:00 and
    // ActivatedEndsIn at 15:00, the event is over at 16:00. MinValue marks a window that has not
    // been opened.
    const DateTime end = state.ActivatedEndsIn != DateTime::MinValue() ? state.ActivatedEndsIn : state.EndsIn;
    // An event of infinite time ignores the clock, but still needs some end to be set; MinValue
    // makes it invalid.
    return now < end || (description->Info.InfiniteTime && end != DateTime::MinValue());
}

// Tests what the player must have for the event. The state is not const, because for tiered travel
// events this check also opens the player's own time window.
bool EventService::AreBasicEventRequirementsMet(EventState& state) {
    using enum TlEventType;
    const auto stats = _data->Get<GameStats>();
    const int tickets = static_cast<int>(_playerCurrencyService->GetCount(CurrencyType::Tickets));
    bool condition = true;
    switch (state.Type) {
    case TeamChest:
    case Bingo: {
        condition = _social->IsInTeam();
        break;
    }
    case Building:
        // Tickets are asked only of players in the board game group. For everyone else the
        // building event depends on spins and stages alone.
        if (_configManifestService->InGroup(ConfigManifestService::BOARD_GAME))
            condition = tickets >= _buildingEventSettings->TicketsRequired;
        break;
    case BoardGame: condition = tickets >= _boardGameEventSettings->TicketsRequired; break;
    case TieredTravel1:
    case TieredTravel2:
    case TieredTravel3:
    case TieredTravel4:
        if (const auto* addOn = GetAdditionalDataTyped<TieredTravelEventAddOnData>(state.Type);
            addOn && addOn->Duration > 0) {
            // The first check opens the window and later ones only read the stored end, so
            // repeated checks do not extend it. A duration of 3,600 first checked at 10:00 closes
            // at 11:00. StartOver clears the end for the next occurrence.
            if (state.ActivatedEndsIn == DateTime::MinValue())
                state.ActivatedEndsIn = ServerTime::Now() + TimeSpan::FromSeconds(static_cast<double>(addOn->Duration));
            condition = state.ActivatedEndsIn > ServerTime::Now();
        }
        break;
    // These three return at once, so neither the unlock spins nor the last stage can make them
    // inactive.
    case BoardGameGiftEvent:
    case BoardGameChestEvent:
    case FestivalExtra: return true;
    default: break;
    }
    const int spins = stats ? stats->TotalSpins : 0;
    // An event whose last stage has been passed counts as inactive, yet its state is kept until it
    // expires.
    return condition && spins >= _eventConfigService->GetUnlockSpins(state.Type) &&
           !CheckIfReachedMaxStage(state.Type, state.Stage);
}

// The saved states.

std::shared_ptr<EventState> EventService::GetEventState(TlEventType type) const {
    const auto states = States();
    return states ? states->GetEvent(type) : nullptr;
}

int EventService::GetEventStage(TlEventType type) const {
    const auto state = GetEventState(type);
    // Zero means either the first stage or no saved state. Callers that must tell them apart need
    // GetEventState.
    return state ? state->Stage : 0;
}

int EventService::GetEventChapter(TlEventType type) const {
    const auto state = GetEventState(type);
    return state ? state->VillageLvl : 0;
}

bool EventService::IsEventStageActive(const EventStageAddress& address) const {
    // Reads the saved state without the activation check, so it can be true for an event that is
    // locked or has expired but was not removed yet.
    const auto state = GetEventState(address.Type);
    return state && state->Stage == address.Stage;
}

bool EventService::IsEventSliceActive(const EventStageSlice& slice) {
    const auto state = GetEventState(slice.Address.Type);
    if (!state || state->Stage != slice.Address.Stage)
        return false;
    const int max = GetMaxProgress(slice.Address.Type);
    // Without a goal there is no fraction to compare, and this also keeps the division below from
    // dividing by zero.
    if (max == 0)
        return false;
    const double fraction = static_cast<double>(GetEventProgress(slice.Address.Type)) / max;
    // The start belongs to the slice and the end does not, so neighbouring slices do not overlap.
    // Progress 5 of 20 is 0.25, which lies in the slice from 0.25 to 0.5 and not in the one from 0
    // to 0.25.
    return slice.Start <= fraction && fraction < slice.End;
}

// Descriptions.

const EventDescription* EventService::GetDescriptionByType(TlEventType type) const {
    return _eventSettings->GetDescription(type);
}

bool EventService::IsCorrectEventDescriptor(TlEventType type, TlEventDescriptor descriptor) const {
    const EventDescription* description = GetDescriptionByType(type);
    // A type without a description matches no descriptor, so it is neither a festival, a travel
    // nor a team event to the callers.
    return description && description->Info.Descriptor == descriptor;
}

// Goes by the descriptor in the event settings. Inside this class an unqualified call finds this
// method, while the calls written with TlEventTypeExtensions reach the helper of the same name, so
// the qualifier matters when code is moved.
bool EventService::IsTravelEvent(TlEventType type) const {
    return IsCorrectEventDescriptor(type, TlEventDescriptor::VillageCompleteEvent);
}

bool EventService::IsTieredTravelEvent(TlEventType type) const {
    return IsCorrectEventDescriptor(type, TlEventDescriptor::TieredTravelEvent);
}

bool EventService::CheckIfEventHasProgress(TlEventType type) const {
    const EventDescription* description = GetDescriptionByType(type);
    return description && description->Info.HasProgress;
}

int EventService::PriorityComparable(TlEventType type) const {
    const EventDescription* description = GetDescriptionByType(type);
    // A lower number means a higher priority, as CheckIfAnyEventHasProgress takes the minimum. A
    // type without a description gets 300.
    return description ? description->Info.Priority : 300;
}

UiBlueprintType EventService::GetBlueprintTypeFromEventType(TlEventType type) const {
    const EventDescription* description = GetDescriptionByType(type);
    return description ? description->Info.EventBlueprintType : UiBlueprintType::None;
}

std::vector<UiBlueprintType> EventService::EventBlueprintTypes() const {
    std::vector<UiBlueprintType> windows;
    for (const EventDescription& description : _eventSettings->Descriptions) {
        // Several events may share a window, so each is listed once, at the place of its first
        // description.
        if (std::ranges::find(windows, description.Info.EventBlueprintType) == windows.end())
            windows.push_back(description.Info.EventBlueprintType);
    }
    return windows;
}

std::optional<EventPanelVisual> EventService::GetEventPanelVisual(TlEventType type) const {
    const EventDescription* description = GetDescriptionByType(type);
    return description ? std::optional(description->PanelVisual) : std::nullopt;
}

std::optional<Points> EventService::GetFestivalPoints(TlEventType type) const {
    const EventDescription* description = GetDescriptionByType(type);
    return description && description->Info.Descriptor == TlEventDescriptor::FestivalEvent
               ? std::optional(description->Rewards)
               : std::nullopt;
}

std::optional<RewardConfigData> EventService::GetRewardConfig(TlEventType type, int stage) const {
    const auto* addOn = GetAdditionalDataTyped<EventAddOnData>(type);
    if (!addOn)
        return std::nullopt;
    const auto& rows = addOn->Configs.Datas;
    // Configuration rows count from one and stages from zero, so stage 0 looks for ID 1. The row
    // is returned as a copy.
    const auto row = std::ranges::find(rows, stage + 1, &RewardConfigData::ID);
    return row == rows.end() ? std::nullopt : std::optional(*row);
}

bool EventService::IsEventAlternative(TlEventType type) const {
    const auto* addOn = GetAdditionalDataTyped<EventAddOnData>(type);
    return addOn && addOn->AlternativeEvent;
}

bool EventService::CheckMultipliers(MultiplierType type) const {
    // A multiplier counts only if it really multiplies and is the first active one, so at most one
    // type passes at a time.
    return _multiplierService->GetMultiplier(type, ProductType::None) > 1 &&
           type == _multiplierService->GetFirstActiveMultiplierType();
}

// Active events.

bool EventService::GetActiveEvents(std::vector<TlEventType>& activeEvents) {
    std::vector<std::shared_ptr<EventState>> states;
    // Both overloads append to the caller's list, and the result tells whether that list is
    // non-empty. A list that already had entries gives true even if no event is active.
    GetActiveEvents(states);
    for (const auto& state : states)
        activeEvents.push_back(state->Type);
    return !activeEvents.empty();
}

bool EventService::GetActiveEvents(std::vector<std::shared_ptr<EventState>>& activeEvents) {
    if (const auto states = States()) {
        // The activation rule may remove an expired state as it goes.
        for (const auto& saved : std::vector(states->Events)) {
            std::shared_ptr<EventState> state;
            // The state comes from the check and not from the copied list, so what is returned is
            // the state the check has just approved.
            if (IsEventActive(saved->Type, state))
                activeEvents.push_back(state);
        }
    }
    return !activeEvents.empty();
}

std::vector<std::shared_ptr<EventState>> EventService::GetActivePlayroomEvents() {
    std::vector<std::shared_ptr<EventState>> active, playroom;
    GetActiveEvents(active);
    for (const auto& state : active) {
        if (IsCorrectEventDescriptor(state->Type, TlEventDescriptor::PlayroomEvent))
            playroom.push_back(state);
    }
    return playroom;
}

bool EventService::GetActiveTravelEvents(std::vector<std::shared_ptr<EventState>>& buffer) {
    std::vector<std::shared_ptr<EventState>> active;
    GetActiveEvents(active);
    for (const auto& state : active) {
        // Uses the helper for the type and not the descriptor from the settings, as GetRewardList
        // does when it picks the rewards for these events.
        if (TlEventTypeExtensions::IsTravelEvent(state->Type))
            buffer.push_back(state);
    }
    return !buffer.empty();
}

bool EventService::GetActiveTieredTravelEvents(std::vector<std::shared_ptr<EventState>>& buffer) {
    std::vector<std::shared_ptr<EventState>> active;
    GetActiveEvents(active);
    for (const auto& state : active) {
        if (TlEventTypeExtensions::IsTieredTravelEvent(state->Type))
            buffer.push_back(state);
    }
    return !buffer.empty();
}

std::shared_ptr<EventState> EventService::GetActiveSingleTierEvent() {
    // The order of SingleTierEvents decides which event is returned when more than one is active.
    // The search stops there, so later ones are not checked by this call.
    for (const TlEventType type : SingleTierEvents) {
        std::shared_ptr<EventState> state;
        if (IsEventActive(type, state))
            return state;
    }
    return nullptr;
}

std::shared_ptr<EventState> EventService::GetActiveOldFestival() {
    std::vector<std::shared_ptr<EventState>> active;
    GetActiveEvents(active);
    for (const auto& state : active) {
        // Alternative festivals are passed over even when they come first among the saved states.
        if (IsFestivalEvent(state->Type) && !IsEventAlternative(state->Type))
            return state;
    }
    return nullptr;
}

std::optional<TlEventType> EventService::TryFetchFirstEventOfDescriptor(TlEventDescriptor descriptor) {
    std::vector<TlEventType> types;
    // The list is local and starts empty, so a true result guarantees that it has a front element.
    return TryFetchAllEventsOfDescriptor(descriptor, types) ? std::optional(types.front()) : std::nullopt;
}

bool EventService::TryFetchAllEventsOfDescriptor(TlEventDescriptor descriptor, std::vector<TlEventType>& eventTypes) {
    std::vector<TlEventType> active;
    GetActiveEvents(active);
    for (const TlEventType type : active) {
        if (IsCorrectEventDescriptor(type, descriptor))
            eventTypes.push_back(type);
    }
    return !eventTypes.empty();
}

std::vector<TlEventType> EventService::ActiveSortedBy(int (*key)(TlEventDescriptor)) {
    std::vector<TlEventType> active;
    GetActiveEvents(active);
    const auto keyOf = [&](TlEventType type) {
        // A type without a description is ranked as Undescribed, which both ranking functions
        // place in their last group.
        const EventDescription* description = GetDescriptionByType(type);
        return key(description ? description->Info.Descriptor : TlEventDescriptor::Undescribed);
    };
    // The sort has to be stable: events of equal rank then keep the order of the saved states, and
    // the front element that callers take does not change from call to call.
    std::ranges::stable_sort(active, {}, keyOf);
    return active;
}

std::optional<TlEventType> EventService::CheckIfAnyEventHasProgress() {
    std::vector<TlEventType> active;
    GetActiveEvents(active);
    if (active.empty())
        return std::nullopt;
    // The first of the highest priority, as a stable sort would put it first.
    const TlEventType top =
        *std::ranges::min_element(active, {}, [this](TlEventType type) { return PriorityComparable(type); });
    // Only the top event is asked. If it has no progress the result is empty, even when an event
    // of lower priority has some.
    return CheckIfEventHasProgress(top) ? std::optional(top) : std::nullopt;
}

std::optional<TlEventType> EventService::CheckIfAnyEventOverridesSpinnerReels() {
    // The winner is the event of the lowest reel rank. With chest mania and a tiered travel event
    // active, ranks 4 and 3, the travel event is returned.
    const auto active = ActiveSortedBy(&OverrideSpinnerReelComparable);
    return active.empty() ? std::nullopt : std::optional(active.front());
}

std::optional<int> EventService::CheckIfEventsOverrideSpinIndex() {
    const auto active = ActiveSortedBy(&OverrideSpinIndexComparable);
    if (active.empty())
        return std::nullopt;
    const EventDescription* description = GetDescriptionByType(active.front());
    // An index of 0 or 1 counts as no override. Only the best ranked event is considered, so its
    // lack of an index is not made up for by the next one.
    return description && description->Info.SpinSequenceIndex > 1 ? std::optional(description->Info.SpinSequenceIndex)
                                                                  : std::nullopt;
}

bool EventService::IsAnyAlternativeFestivalActive() {
    std::vector<TlEventType> festivals;
    TryFetchAllEventsOfDescriptor(TlEventDescriptor::FestivalEvent, festivals);
    return std::ranges::any_of(festivals, [this](TlEventType type) { return IsEventAlternative(type); });
}

DateTime EventService::GetEventEnd(TlEventType type) {
    std::shared_ptr<EventState> state;
    // An inactive event answers with the latest possible date, so it does not win when callers
    // look for the earliest end. A window opened for the player comes before the common end.
    if (!IsEventActive(type, state))
        return DateTime::MaxValue();
    return state->ActivatedEndsIn != DateTime::MinValue() ? state->ActivatedEndsIn : state->EndsIn;
}

int EventService::GetEventProgress(TlEventType type) {
    std::shared_ptr<EventState> state;
    // Progress of an inactive event reads as zero, even if its saved state still holds some.
    return IsEventActive(type, state) ? state->Progress : 0;
}

bool EventService::CheckIfShouldClose(TlEventType type) {
    return !IsEventActive(type);
}

std::optional<AddonTime> EventService::OpenAddOnWindow(TlEventType type) {
    std::shared_ptr<EventState> state;
    const auto* addOn = IsEventActive(type, state) ? GetAdditionalDataTyped<EventAddOnData>(type) : nullptr;
    if (!addOn)
        return std::nullopt;
    const DateTime now = ServerTime::Now();
    for (const AddonTime& window : addOn->AddOnTimes) {
        // Windows are measured from the start stored in the state. With a start at 12:00, a delay
        // of 3,600 and a duration of 1,800, the window is open from 13:00 until just before 13:30.
        // If windows overlap, the first one listed is returned.
        const DateTime opens = state->StartsAt + TimeSpan::FromSeconds(static_cast<double>(window.Delay));
        if (opens <= now && now < opens + TimeSpan::FromSeconds(static_cast<double>(window.Duration)))
            return window;
    }
    return std::nullopt;
}

bool EventService::CheckIfAddOnActive(TlEventType type) {
    return OpenAddOnWindow(type).has_value();
}

std::optional<TimeSpan> EventService::CheckIfAddOnActiveNew(TlEventType type) {
    const auto window = OpenAddOnWindow(type);
    if (!window)
        return std::nullopt;
    // The state is present here, because a window is found only for an active event. Its end is
    // the start plus both delay and duration.
    const DateTime closes =
        GetEventState(type)->StartsAt + TimeSpan::FromSeconds(static_cast<double>(window->Delay + window->Duration));
    return closes - ServerTime::Now();
}

TimeSpan EventService::GetTimeLeftForAddOn(TlEventType type) {
    // Zero stands for no open window, which spares callers a separate test.
    return CheckIfAddOnActiveNew(type).value_or(TimeSpan());
}

std::shared_ptr<EventState> EventService::IsSocialEventActive() {
    std::shared_ptr<EventState> state;
    return IsEventActive(TlEventType::SocialEvent, state) ? state : nullptr;
}

TimeSpan EventService::GetFestivalExtraRewardTimeLeft(TlEventType type) {
    std::shared_ptr<EventState> extra;
    // Both the festival itself and the extra event have to be active. The time is counted from the
    // start of the extra event, not from that of the festival.
    if (!IsEventActive(type) || !IsEventActive(TlEventType::FestivalExtra, extra))
        return {};
    const auto* addOn = GetAdditionalDataTyped<FestivalExtraAddOnData>(TlEventType::FestivalExtra);
    if (!addOn)
        return {};
    for (const auto& entry : addOn->EventExtras) {
        if (entry.Type == type) {
            // The first entry for the festival decides, and time that has run out is returned as
            // zero, not as a negative span. An entry of 7,200 seconds has 1,800 left after an hour
            // and a half.
            const TimeSpan left = extra->StartsAt + TimeSpan::FromSeconds(entry.Duration) - ServerTime::Now();
            return left > TimeSpan() ? left : TimeSpan();
        }
    }
    return {};
}
