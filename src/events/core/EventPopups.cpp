// The event service's popups: which event window the main screen opens between spins, the info bubbles of the
// side panel's event badges, the counts of how often each event was seen, and the badge icons.

#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/kinds/MultiplierType.h"
#include "data/kinds/TlEventTypeExtensions.h"
#include "data/profile/ShopEventRecords.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "events/core/EventAddOns.h"
#include "events/core/EventService.h"
#include "events/core/EventSettings.h"
#include "events/core/IBuildingScreenState.h"
#include "events/core/IEventSocial.h"
#include "events/core/IPiggyBankState.h"
#include "events/core/IPurchaseMultipliers.h"
#include "events/core/IStoryQueue.h"
#include "events/rewards/EventRewardController.h"
#include "events/travel/TieredTravelEventController.h"
#include "net/telemetry/EventQueue.h"
#include "shell/events/EventSignals.h"
#include "shell/history/PopupHistoryService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"

// Only named as a template argument of `Open` below, so the declaration is enough here.
class PiggyBankHypeController;

// Stops at the first active event that leads to a reward or an info window. For each event the
// reward is tried first, so an info window never takes the place of a reward due for the same
// event.
bool EventService::ShowEvent() {
    std::vector<std::shared_ptr<EventState>> active;
    GetActiveEvents(active);
    for (const auto& state : active) {
        // Skipped because the reward of a tiered travel event waits for its badge animation, in
        // PlayBadgeAnimAndQueueShowReward.
        if (IsCorrectEventDescriptor(state->Type, TlEventDescriptor::VillageCompleteEvent) ||
            IsCorrectEventDescriptor(state->Type, TlEventDescriptor::TieredTravelEvent))
            continue;
        if (NeedToShowEventReward(*state))
            return true;
        TlEventType open = TlEventType::None;
        // This looks through all active events, not just `state`, so the window opened may belong
        // to another event. It also updates seen counts and the popup history on the way.
        NeedToShowAdditionalEventInfos(open);
        if (open != TlEventType::None) {
            _orchestrator->Open(GetBlueprintTypeFromEventType(open));
            return true;
        }
    }
    return false;
}

// More than a test: when a reward is due, it is shown before this returns true.
bool EventService::NeedToShowEventReward(const EventState& state) {
    if (!CheckIfNextStageAndReward(state.Type))
        return false;
    _rewardController->ShowReward(state.Type);
    return true;
}

// Yields the first active event whose candidate isn't in HasShownEventPopup yet, or None. Calling
// it has effects, since TryGetInfoCandidate raises seen counts and can open a window itself.
void EventService::NeedToShowAdditionalEventInfos(TlEventType& openEvent) {
    openEvent = TlEventType::None;
    const auto stats = _data->Get<GameStats>();
    std::vector<TlEventType> active;
    GetActiveEvents(active);
    for (const TlEventType type : active) {
        std::optional<TlEventType> candidate;
        if (!TryGetInfoCandidate(type, candidate))
            continue;
        // An ordinary festival leaves TryGetInfoCandidate without a candidate, so this is where it
        // gets its one introduction. The flag in GameStats keeps the branch from running again.
        if (PlaysBoardGame() && IsCorrectEventDescriptor(type, TlEventDescriptor::FestivalEvent) && stats &&
            !stats->FestivalIntroduced) {
            stats->FestivalIntroduced = true;
            candidate = type;
        }
        // A candidate that was already shown doesn't end the search; the next active event gets
        // its turn.
        if (candidate && std::ranges::find(HasShownEventPopup, *candidate) == HasShownEventPopup.end()) {
            openEvent = *candidate;
            return;
        }
    }
}

// False takes the event out of the search. True with an empty candidate means that there is no
// window to propose, but the caller may still put in a festival introduction.
bool EventService::TryGetInfoCandidate(TlEventType type, std::optional<TlEventType>& candidate) {
    using enum TlEventType;
    if (type == PurchaseMultiplier) {
        // Another multiplier in first place hides this event. Even in first place it only gets its
        // history and count updated, never a candidate.
        if (_multiplierService->GetFirstActiveMultiplierType() != MultiplierType::PurchaseEvent)
            return false;
        if (IsNewlyCreated(type))
            MarkShowState(type);
    } else if (type == CouponEvent) {
        const auto coupons = _data->Get<CouponEventCache>();
        if (_multiplierService->GetFirstActiveMultiplierType() != MultiplierType::CouponEvent || !coupons ||
            coupons->Claimed)
            return false;
        // Counted here, before the caller compares the candidate with HasShownEventPopup.
        IncreaseEventSeenCount(type);
        candidate = type;
    } else if (type == PiggyBank) {
        return TryGetPiggyBankCandidate(candidate);
    } else if (type == NewbieFestival) {
        if (IsNewlyCreated(type)) {
            // With a seen count of 0 the festival is proposed and the count becomes 1. With a
            // count of 2 only the history is marked, and no window is proposed.
            if (GetEventSeenCount(type) > 0) {
                MarkShowState(type);
            } else {
                IncreaseEventSeenCount(type);
                candidate = type;
            }
        }
    } else if (type == SocialEvent) {
        const auto completes = _social->SocialEventCompleteTime();
        // Proposed when there is no completion time or it has passed; a time still ahead holds the
        // event back.
        if (!completes || *completes <= ServerTime::Now()) {
            IncreaseEventSeenCount(type);
            candidate = type;
        }
    } else if (TlEventTypeExtensions::IsTieredTravelEvent(type)) {
        // Tested before SingleTierEvents, so a type that belongs to both groups is handled as
        // tiered travel.
        candidate = TieredTravelCandidate(type);
    } else if (std::ranges::find(SingleTierEvents, type) != SingleTierEvents.end()) {
        GetActiveSingleTierEvent();
        return false;
    } else if (IsNewlyCreated(type)) {
        // All remaining types only have their history marked when they are new. They get no
        // candidate here.
        MarkShowState(type);
    }
    return true;
}

// There are three outcomes: a new piggy bank opens its hype window directly and leaves the
// candidate empty, a known and active one becomes the candidate, and an inactive one returns
// false.
bool EventService::TryGetPiggyBankCandidate(std::optional<TlEventType>& candidate) {
    const TlEventType type = TlEventType::PiggyBank;
    if (IsNewlyCreated(type)) {
        IncreaseEventSeenCount(type);
        _orchestrator->Open<PiggyBankHypeController>();
        // Noted here because the window didn't go through the caller. When a later call proposes
        // the active bank, the caller finds it in this list and passes over it.
        HasShownEventPopup.push_back(type);
    } else if (_piggyBank->IsPiggyBankActive()) {
        candidate = type;
    } else {
        return false;
    }
    return true;
}

// The first time, the window is opened right here and nothing is returned, so the caller doesn't
// open a second one. Later calls return the type, which the list entry made below then filters
// out. The history target differs from the one IsNewlyCreated uses, so the two don't share an
// entry.
std::optional<TlEventType> EventService::TieredTravelCandidate(TlEventType type) {
    const auto [entry, created] = _popupHistory->GetNewlyCreated(PopupHistoryTarget::TlTieredEventActive(type));
    if (!created)
        return type;
    entry->Information.LastSeen = ServerTime::Now();
    _orchestrator->Open(UiBlueprintType::TieredTravelEvent);
    HasShownEventPopup.push_back(type);
    return std::nullopt;
}

bool EventService::IsNewlyCreated(TlEventType type) {
    return _popupHistory->GetNewlyCreated(PopupHistoryTarget::TlEventActive(type)).second;
}

void EventService::MarkShowState(TlEventType type) {
    // CheckIfCanShow reads the seen count, so it has to run before the increase. For a first
    // active event with count 0 it gives ShowAsRegular; counted first, the event would no longer
    // pass as unseen.
    _popupHistory->ChangeShowInfo(PopupHistoryTarget::TlEventActive(type), CheckIfCanShow(type));
    IncreaseEventSeenCount(type);
}

// Decides whether an event is announced in the regular way or as a mere notification. The regular
// way goes to one that is new to the player, and only while no other announcement holds it.
PopupShowInfo EventService::CheckIfCanShow(TlEventType type) {
    std::vector<TlEventType> active;
    // Must come before the calls to `active.front()`, which need a list that isn't empty.
    if (!GetActiveEvents(active))
        return PopupShowInfo::NonExisting;
    // While the first active event has never been seen, the regular announcement is reserved for
    // it, and every other type becomes a notification.
    if (GetEventSeenCount(active.front()) < 1)
        return active.front() == type ? PopupShowInfo::ShowAsRegular : PopupShowInfo::ShowAsNotification;
    const auto entries = _popupHistory->TryGetAllOfType(PopupHistoryType::TlEventActive);
    if (entries.empty())
        return PopupShowInfo::ShowAsRegular;
    const bool anotherShows = std::ranges::any_of(entries, [](const auto& entry) {
        const PopupShowInfo info = entry->Information.ShowInfo;
        // A bingo entry doesn't block the regular announcement of other events.
        return entry->Target.SubType != "Bingo" &&
               (info == PopupShowInfo::Show || info == PopupShowInfo::ShowAsRegular);
    });
    if (anotherShows)
        return PopupShowInfo::ShowAsNotification;
    return GetEventSeenCount(type) < 1 ? PopupShowInfo::ShowAsRegular : PopupShowInfo::ShowAsNotification;
}

// `info` is set on every path, so the caller can read the state even when the result is false.
bool EventService::CanShowEventInfo(TlEventType type, PopupShowInfo& info) const {
    const auto entry = _popupHistory->TryGet(PopupHistoryTarget::TlEventActive(type));
    if (!entry) {
        info = PopupShowInfo::NonExisting;
        return false;
    }
    info = entry->Information.ShowInfo;
    return info == PopupShowInfo::Show || info == PopupShowInfo::ShowAsRegular ||
           info == PopupShowInfo::ShowAsNotification;
}

// The first sighting adds an entry with count 1 and later ones raise it. Without GameStats nothing
// is counted, and GetEventSeenCount then reports 0.
void EventService::IncreaseEventSeenCount(TlEventType type) {
    const auto stats = _data->Get<GameStats>();
    if (!stats)
        return;
    const auto entry = std::ranges::find(stats->EventViewStats, type, &EventViewStats::Event);
    if (entry != stats->EventViewStats.end())
        ++entry->ShownCount;
    else
        stats->EventViewStats.push_back({type, 1});
}

int EventService::GetEventSeenCount(TlEventType type) const {
    const auto stats = _data->Get<GameStats>();
    if (!stats)
        return 0;
    const auto entry = std::ranges::find(stats->EventViewStats, type, &EventViewStats::Event);
    return entry == stats->EventViewStats.end() ? 0 : entry->ShownCount;
}

std::shared_ptr<PopupHistroyInfoBubbleViewData> EventService::GetInfoData(TlEventType type) {
    auto data = std::make_shared<PopupHistroyInfoBubbleViewData>();
    PopupShowInfo info = PopupShowInfo::NonExisting;
    // CanShowEventInfo also fills `info`, which the bubble flags below depend on, so this line
    // must come first.
    data->Disabled = !CanShowEventInfo(type, info);
    data->Identifier = PopupHistoryTarget::TlEventActive(type);
    data->SecondVersionActive = data->ForeverBubble = info == PopupShowInfo::ShowAsNotification;
    if (type != TlEventType::PurchaseMultiplier) {
        SetInfoTitles(type, *data);
        return data;
    }
    // The type's own name stands in as the title when no description exists.
    std::string title = ToString(type);
    if (const EventDescription* description = GetDescriptionByType(type))
        title = Localize(description->LocalizationKey, "", "");
    else
        Log::Warning("Couldn't find description for event : {}", ToString(type));
    data->Title = Localize("PurchaseMultiplierFlowStarted", title);
    return data;
}

void EventService::SetInfoTitles(TlEventType type, PopupHistroyInfoBubbleViewData& viewData) const {
    // An event counted once is still new, because MarkShowState counts the first showing before
    // the bubble asks. Count 1 gives "Congrats", count 2 the title for an old event.
    const bool seenBefore = GetEventSeenCount(type) > 1;
    viewData.Title = Localize(seenBefore ? "StartedOldEventTitle" : "Congrats");
    viewData.Subtitle = Localize(seenBefore ? "StartedOldEventSubtitle" : "UnlockedNewEvent");
}

// Puts the type into HasShownEventPopup, which keeps its info window from being proposed again.
// The telemetry goes out on the first call for a type and only if the event is active; an inactive
// one is still marked.
void EventService::CheckIfSeenPopup(TlEventType type) {
    if (type == TlEventType::None || std::ranges::find(HasShownEventPopup, type) != HasShownEventPopup.end())
        return;
    const int max = GetMaxProgress(type);
    std::shared_ptr<EventState> state;
    if (IsEventActive(type, state)) {
        // The cast cuts off the fraction, so 90.75 minutes are reported as 90.
        const int minutes = static_cast<int>((state->EndsIn - ServerTime::Now()).TotalMinutes());
        _eventQueue->Enqueue("special-event-started",
                             Json::Object({{"type", static_cast<int>(type)},
                                           {"active", true},
                                           {"timeleftMin", minutes},
                                           {"progress", Format("{}/{}", state->Progress, max)}}));
    }
    HasShownEventPopup.push_back(type);
}

bool EventService::ShowTravelEventReward() {
    std::vector<std::shared_ptr<EventState>> states;
    GetActiveTravelEvents(states);
    GetActiveTieredTravelEvents(states);
    for (const auto& state : states) {
        const bool haveReward = CheckIfNextStageAndReward(state->Type);
        // Not awaited: true means that a reward is queued, not that its window is open. Events
        // after the first one with a reward are left for a later call.
        PlayBadgeAnimAndQueueShowReward(state->Type, haveReward);
        if (haveReward)
            return true;
    }
    return false;
}

// Waits for a free screen, fires the badge animation, and opens the reward only after that.
Async<> EventService::PlayBadgeAnimAndQueueShowReward(TlEventType type, bool haveReward) {
    bool chestsClaimed = false;
    const auto mustWait = [this, &chestsClaimed] {
        // Read before the `||` chain, which could stop early and miss it. The loop ends only when
        // no chests are being claimed, so `chestsClaimed` has to remember that they were.
        const bool chests = _orchestrator->AreChestsBeingClaimed();
        chestsClaimed = chestsClaimed || chests;
        return _uiHidden || !_altBuilding->IsScreenValid() || !_orchestrator->IsScreenClear() ||
               _stories->StoryInProgress() || _stories->HasStoryQueued() || chests;
    };
    while (mustWait())
        co_await Delay(0.5);
    if (chestsClaimed)
        co_await Delay(1.5);
    else
        co_await NextFrame();
    // The badge is animated with or without a reward; only the steps below depend on one.
    _signal->Fire(AnimateEventBadgeFullSignal{type});
    if (!haveReward)
        co_return;
    // Held while the animation plays and released before the reward window opens.
    _interactionMutex->Acquire(Format("{}-{}", "Badge-Anim-Queue", ToString(type)), 30);
    co_await Delay(SECONDS_FOR_TRAVEL_EVENT_REWARD);
    _interactionMutex->Release();
    if (IsCorrectEventDescriptor(type, TlEventDescriptor::TieredTravelEvent))
        _orchestrator->Open(UiBlueprintType::TieredTravelEvent, TieredTravelClaimData{type});
    else
        _rewardController->ShowReward(type);
}

bool EventService::TryTravelMasterBadgeAnim() {
    std::vector<TlEventType> types;
    TryFetchAllEventsOfDescriptor(TlEventDescriptor::VillageCompleteEvent, types);
    TryFetchAllEventsOfDescriptor(TlEventDescriptor::TieredTravelEvent, types);
    if (std::ranges::any_of(types, [this](TlEventType type) {
            return std::ranges::find(SingleTierEvents, type) != SingleTierEvents.end();
        }))
        GetActiveSingleTierEvent();
    return false;
}

void EventService::TryEventTelemetries() {
    std::vector<TlEventType> active;
    GetActiveEvents(active);
    for (const TlEventType type : active)
        TryEventTelemetry(type);
}

SpriteSheetAddress EventService::GetChestManiaBadgeIcon(TlEventType type) const {
    if (type != TlEventType::ChestMania)
        return SpriteSheetAddress::Empty();
    // For this type, `ReadAddOn` in EventData.cpp parses the additional data as
    // EventChestManiaData. An event without such data gets an empty address.
    const auto* chests = GetAdditionalDataTyped<EventChestManiaData>(type);
    if (!chests)
        return SpriteSheetAddress::Empty();
    const EventRewardImages& images = _eventSettings->EventRewardImages;
    switch (chests->ChestType) {
    case ChestType::BRONZE: return images.ChestBronzePath;
    case ChestType::SILVER: return images.ChestSilverPath;
    case ChestType::GOLD: return images.ChestGoldPath;
    default: return SpriteSheetAddress::Empty();
    }
}

SpriteSheetAddress EventService::GetExtraBadgeIcon(TlEventType type) const {
    const EventDescription* description = GetDescriptionByType(type);
    return description ? description->Info.NonAssetBadgeVis : SpriteSheetAddress::Empty();
}

SpriteSheetAddress EventService::GetAddIconFallback() const {
    return _eventSettings->DefaultTravelAddIcon;
}
