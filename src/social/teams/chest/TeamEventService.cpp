/*
 * Keeps the player's side of team events in step with the server's list and answers whether the
 * team chest is running, how full it is and whether it may be opened. Two lists, joined by
 * identifier, work together: `_eventDatas` holds the events with everyone's points, and the saved
 * `TeamEventCache` holds a record with the activation, termination and claim marks.
 * `ValidateTeamEvents` fills the first and reconciles the second, so no event is found before it
 * has run. Points leave through `ProgressTeamEvent` and return through
 * `OnTeamEventUpdatedRequest`, which also notes them in `_heard` for the next reload.
 */
#include "social/teams/chest/TeamEventService.h"

#include "core/extensions/NumberExtensions.h"
#include "core/extensions/StringExtensions.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/configs/ConfigManifestService.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/MeUserData.h"
#include "data/repositories/Box.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/base/Format.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "events/core/EventConfigService.h"
#include "events/core/EventData.h"
#include "events/core/EventService.h"
#include "events/core/EventSettings.h"
#include "events/core/TeamChestEventRecords.h"
#include "net/profile/DataLoader.h"
#include "net/signals/TeamHubSignals.h"
#include "net/telemetry/EventQueue.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsService.h"
#include "social/teams/chest/TeamChestClaimController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>
#include <limits>

REGISTER_SERVICE(TeamEventService, ITeamHistory);

namespace {

// Stands for "no listed event fits" in `IsActive`; the record lookup then fails by itself, as long
// as no real event carries this number.
constexpr int NoEvent = -100;

int64_t NowSeconds() {
    return ServerTime::Now().ToUnixTimestamp();
}

} // namespace

void TeamEventService::Initialize() {
    _signal->Subscribe<LoadCompletedSignal>(this, &TeamEventService::ValidateTeamEvents);
    _signal->Subscribe<TeamEventUpdatedRequestSignal>(this, &TeamEventService::OnTeamEventUpdatedRequest);
    // This signal doesn't refill `_eventDatas`, which only a validation does; it lays the heard
    // points over the events already held.
    _signal->Subscribe<TeamEventsDataUpdatedSignal>(this, [this] { KeepHeardPoints(); });
    // Emptied first so that a second call doesn't double the rows. `GetDefaultEventData` hands out
    // pointers into this vector, so refilling it ends their life.
    _teamEventRewardDatas.clear();
    for (const auto& row : _library->GetAll<TeamEventRewardData>())
        _teamEventRewardDatas.push_back(*row);
}

// Records.

std::shared_ptr<ProfileData> TeamEventService::GetProfileData() const {
    return _profile->Value();
}

// Creates the saved part on first use, even from const queries, so callers need only handle null
// for a profile that isn't there yet.
std::shared_ptr<TeamEventCache> TeamEventService::Cache() const {
    const auto profile = GetProfileData();
    if (!profile)
        return nullptr;
    if (!profile->Part<TeamEventCache>())
        profile->SetPart(std::make_shared<TeamEventCache>());
    return profile->Part<TeamEventCache>();
}

std::shared_ptr<EventData> TeamEventService::FindEvent(int identifier) const {
    const auto found = std::ranges::find(_eventDatas, identifier, &EventData::Identifier);
    return found == _eventDatas.end() ? nullptr : *found;
}

// The pointer goes into the saved list itself: writing through it changes the saved record, and
// adding or erasing a record may leave it dangling. Use it at once and don't keep it.
bool TeamEventService::GetTeamEventData(int identifier, TeamEventData*& record) const {
    record = nullptr;
    const auto cache = Cache();
    if (!cache)
        return false;
    const auto found = std::ranges::find(cache->Events, identifier, &TeamEventData::Identifier);
    if (found == cache->Events.end())
        return false;
    record = &*found;
    return true;
}

TlEventType TeamEventService::GetTeamEventTypeById(int identifier) const {
    const auto event = FindEvent(identifier);
    return event ? event->Type : TlEventType::None;
}

// Takes the first row of the type, and gives null when the library has none.
const TeamEventRewardData* TeamEventService::GetDefaultEventData(TlEventType type) const {
    const auto found = std::ranges::find(_teamEventRewardDatas, type, &TeamEventRewardData::EventType);
    return found == _teamEventRewardDatas.end() ? nullptr : &*found;
}

bool TeamEventService::InBoardGameGroup() const {
    return _manifest->InGroup(ConfigManifestService::BOARD_GAME);
}

std::string TeamEventService::MyUserId() const {
    const auto me = _library->Get<MeUserData>();
    return me ? me->UserId() : "";
}

// Validation.

void TeamEventService::ValidateTeamEvents() {
    _eventDatas.clear();
    for (auto event : _library->GetAll<EventData>())
        _eventDatas.push_back(std::move(event));
    // Without a profile the event list above is still refreshed, but no record is touched and the
    // heard points aren't put back.
    const auto cache = Cache();
    if (!cache)
        return;
    const bool hasTeam = _teamsService->HasTeam();
    const bool boardGame = InBoardGameGroup();
    const int64_t now = NowSeconds();
    TeamEventData* known = nullptr;
    for (const auto& event : _eventDatas) {
        // The last test leaves an existing record alone, so its claim mark and its saved dates
        // survive every reload. The others keep out events that are over, that aren't team events,
        // or that the board game group doesn't have.
        if ((boardGame && !EventService::InBoardGameEventSetup(event->Type)) ||
            event->ValidUntil.ToUnixTimestamp() <= now ||
            !_eventService->IsCorrectEventDescriptor(event->Type, TlEventDescriptor::TeamEvent) ||
            event->Type == TlEventType::Bingo || GetTeamEventData(event->Identifier, known))
            continue;
        // A record made while the player has no team starts inactive and waits for
        // `TryActivateEvents`.
        cache->Events.push_back({.Identifier = event->Identifier,
                                 .Type = event->Type,
                                 .ValidFrom = event->StartedAt.ToUnixTimestamp(),
                                 .ValidUntil = event->ValidUntil.ToUnixTimestamp(),
                                 .Activated = hasTeam});
    }
    // Runs backwards, so erasing a record moves only those already visited. With three records it
    // visits 2, 1 and 0, and the test before the decrement stops it there without wrapping below
    // zero.
    for (size_t index = cache->Events.size(); index-- > 0;) {
        TeamEventData& record = cache->Events[index];
        const bool ended = now >= record.ValidUntil;
        // An ended record stays only while its chest can still be opened. That needs the event in
        // `_eventDatas` with its points, so the list has to be filled before this loop, and an
        // ended event the server no longer lists is dropped here. A terminated record goes once
        // its end is past, even if its chest was full.
        if ((ended && (record.CollectedRewardIndex >= 1 || !CanClaimTeamEvent(record.Identifier))) ||
            (record.Terminated && record.ValidUntil < now) ||
            (boardGame && !EventService::InBoardGameEventSetup(record.Type))) {
            cache->Events.erase(cache->Events.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        // The player has left the team the record was activated for. Nothing in this class takes
        // the mark back, so joining another team doesn't revive the record.
        if (!hasTeam && record.Activated)
            record.Terminated = true;
    }
    // Comes last because the reloaded events may carry older points than the pushes have already
    // told.
    KeepHeardPoints();
}

void TeamEventService::KeepHeardPoints() {
    // Zero stands for having no team. The points are kept per team, so figures heard in one team
    // aren't meant for another.
    const int64_t team = _teamsService->HasTeam() ? _teamsService->GetMyTeamId() : 0;
    bool changed = false;
    for (const auto& event : _eventDatas) {
        if (event->Type != TlEventType::TeamChest || !_heard.Heard(event->Identifier))
            continue;
        const auto* progress = event->EventProgressData.As<TeamChestEventProgressData>();
        // Works on a copy, empty when the event has no progress yet, and swaps it in whole below
        // only if `Keep` reports a change.
        TeamChestEventProgressData kept = progress ? *progress : TeamChestEventProgressData{};
        int64_t teamPoints = kept.CurrentPoints;
        if (!_heard.Keep(team, event->Identifier, kept.Contributors, teamPoints))
            continue;
        kept.CurrentPoints = static_cast<int>(teamPoints);
        event->EventProgressData = EventAddOn::Of(std::move(kept));
        changed = true;
    }
    // One signal after the loop, however many chests changed, and none when the figures already
    // agreed.
    if (changed)
        _signal->Fire(AfterTeamEventUpdatedSignal{TlEventType::TeamChest});
}

// Activity.

bool TeamEventService::TeamEventRequirmentsMet(const TeamEventData& record) const {
    const auto profile = GetProfileData();
    if (!profile || !profile->GameStats)
        return false;
    // A spin count equal to the unlock count is enough.
    if (profile->GameStats->TotalSpins < _eventConfig->GetUnlockSpins(record.Type))
        return false;
    const auto team = profile->Part<TeamCacheData>();
    // Only the team chest can pass, so `IsActive` is false for every other type, whatever its
    // record says.
    return record.Type == TlEventType::TeamChest && team && team->IsInTeam() && record.CollectedRewardIndex < 1;
}

// Picks one event first and judges only that one. With two chests ending at 500 and 900 and the
// time at 300, the one ending at 500 is chosen, and its record alone decides the answer.
bool TeamEventService::IsActive(TlEventType type, TeamEventData*& state) {
    state = nullptr;
    const int64_t now = NowSeconds();
    int identifier = NoEvent;
    int64_t soonest = std::numeric_limits<int64_t>::max();
    for (const auto& event : _eventDatas) {
        const int64_t end = event->ValidUntil.ToUnixTimestamp();
        if (event->Type == type && end >= now && end < soonest) {
            soonest = end;
            identifier = event->Identifier;
        }
    }
    TeamEventData* record = nullptr;
    // The lookup must stand first, since it fills `record` for the tests after it; with `NoEvent`
    // it fails and they are skipped.
    if (!GetTeamEventData(identifier, record) || record->Terminated || !record->Activated ||
        record->CollectedRewardIndex >= 1 || !TeamEventRequirmentsMet(*record))
        return false;
    const EventDescription* description = _eventService->GetDescriptionByType(type);
    // The loop above compared the event's own end, this compares the end saved in the record. An
    // infinite-time type stays active when the saved end has come, unless that end is zero.
    const bool endless = description && description->Info.InfiniteTime && record->ValidUntil != 0;
    if (now >= record->ValidUntil && !endless)
        return false;
    // Set only on success, so a false answer leaves the caller with null.
    state = record;
    return true;
}

DateTime TeamEventService::GetEventEnd(TlEventType type) {
    TeamEventData* state = nullptr;
    // The date is the one saved in the record, not the one in the server's event.
    return IsActive(type, state) ? DateTime::FromUnixTimestamp(state->ValidUntil) : DateTime::MaxValue();
}

// Progress.

bool TeamEventService::GetProgressData(int identifier, const TeamChestEventProgressData*& data) const {
    data = nullptr;
    const auto event = FindEvent(identifier);
    if (!event || event->Type != TlEventType::TeamChest)
        return false;
    // The result true says only that the chest is listed; `data` can still be null, so callers
    // test both. Don't hold the pointer across a push, which replaces the whole add-on.
    data = event->EventProgressData.As<TeamChestEventProgressData>();
    return true;
}

bool TeamEventService::GetAdditionalData(int identifier, const TeamChestEventAddOnData*& data) const {
    data = nullptr;
    const auto event = FindEvent(identifier);
    if (!event || event->Type != TlEventType::TeamChest)
        return false;
    data = event->AdditionalData.As<TeamChestEventAddOnData>();
    return true;
}

int TeamEventService::GetEventProgress(int identifier) const {
    const TeamChestEventProgressData* progress = nullptr;
    if (!GetProgressData(identifier, progress) || !progress)
        return 0;
    // Added up in 64 bits and then clamped, since the sum may not fit an int: 2,000,000,000 and
    // 500,000,000 give 2,147,483,647 instead of wrapping. A negative sum counts as 0. The result
    // comes from the contributors, not from `CurrentPoints`.
    int64_t sum = 0;
    for (const auto& [user, points] : progress->Contributors)
        sum += points;
    return static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

int TeamEventService::GetEventMaxProgress(int identifier) const {
    const TeamChestEventAddOnData* addOn = nullptr;
    // The event's own target goes before the reward row's. When neither gives one the result is 0,
    // which `CanClaimTeamEvent` takes as a chest that can't be filled.
    if (GetAdditionalData(identifier, addOn) && addOn && addOn->MaxProgress != 0)
        return addOn->MaxProgress;
    const TeamEventRewardData* row = GetDefaultEventData(GetTeamEventTypeById(identifier));
    return row ? row->Progress : 0;
}

// Looks at the first listed chest, even an ended one. Where a particular chest is meant, use the
// overload with the identifier.
int TeamEventService::GetContributionNeededToUnlockTeamChest() const {
    for (const auto& event : _eventDatas)
        if (event->Type == TlEventType::TeamChest)
            return ContributionNeeded(event.get());
    return CHIPS_TO_UNLOCK_TEAM_CHEST;
}

int TeamEventService::GetContributionNeededToUnlockTeamChest(int identifier) const {
    const auto event = FindEvent(identifier);
    return ContributionNeeded(event && event->Type == TlEventType::TeamChest ? event.get() : nullptr);
}

// Without an event, progress, a user id or an entry of the player's own, the full 10 are still
// needed. With 4 points the result is 6, with 13 it is -3, so callers compare with zero and not
// for equality.
int TeamEventService::ContributionNeeded(const EventData* event) const {
    const auto* progress = event ? event->EventProgressData.As<TeamChestEventProgressData>() : nullptr;
    const std::string me = MyUserId();
    if (!progress || me.empty())
        return CHIPS_TO_UNLOCK_TEAM_CHEST;
    const auto mine = progress->Contributors.find(me);
    return mine == progress->Contributors.end() ? CHIPS_TO_UNLOCK_TEAM_CHEST
                                                : CHIPS_TO_UNLOCK_TEAM_CHEST - mine->second;
}

bool TeamEventService::IsEventClaimed(int identifier) const {
    TeamEventData* record = nullptr;
    // A missing record counts as claimed, which keeps an event the player never took part in from
    // paying.
    return !GetTeamEventData(identifier, record) || record->CollectedRewardIndex >= 1;
}

// Asks only about the claim mark, the player's own points and the target. The end date,
// `Activated` and `Terminated` aren't looked at, so a caller that cares about them tests them
// itself, as `TryCheckTeamEventRewards` does. With 9 points of their own the player can't open
// even a full chest; with 10 they can.
bool TeamEventService::CanClaimTeamEvent(int identifier) const {
    if (IsEventClaimed(identifier))
        return false;
    // The player's points in this very chest, not in whichever the server listed first.
    if (GetTeamEventTypeById(identifier) == TlEventType::TeamChest &&
        GetContributionNeededToUnlockTeamChest(identifier) > 0)
        return false;
    // A chest without a target never opens.
    const int target = GetEventMaxProgress(identifier);
    return target > 0 && GetEventProgress(identifier) >= target;
}

void TeamEventService::ProgressTeamEvent(TlEventType type, int points) {
    const bool listed = std::ranges::any_of(_eventDatas, [type](const auto& event) { return event->Type == type; });
    TeamEventData* record = nullptr;
    // `IsActive` fills `record`, so nothing may read it before this line. Zero and negative points
    // are never sent.
    if (!listed || !IsActive(type, record) || points <= 0)
        return;
    const int identifier = record->Identifier;
    // Taken before sending, because a push may have moved the progress by the time the reply
    // comes.
    const std::string before = Format("{}/{}", GetEventProgress(identifier), GetEventMaxProgress(identifier));
    // The callback gets copies and not the record, whose pointer may no longer hold by then. A
    // success needs no work here, and a failure is reported but not sent again.
    _teamsService->UpdateEventPoints(identifier, points, [this, type, before, points](bool success) {
        if (!success && type == TlEventType::TeamChest)
            _eventQueue->Enqueue(
                "special-event-progressed",
                Json::Object({{"type", static_cast<int>(type)}, {"progressBeforeAdd", before}, {"add", points}}));
    });
}

void TeamEventService::OnTeamEventUpdatedRequest(const TeamEventUpdatedRequestSignal& signal) {
    const TeamEventUpdatedRequest& update = signal.Request;
    TeamEventData* record = nullptr;
    // Only pushes for the running chest count; others are dropped before `_heard` learns of them.
    if (!IsActive(TlEventType::TeamChest, record) || record->Identifier != update.EventId)
        return;
    // A member who scores must be online, so the push also updates the member's status.
    if (update.UserId != MyUserId())
        _teamsService->SetOnlineStatusLocally(update.UserId, true);
    const auto event = FindEvent(record->Identifier);
    const auto* progress = event ? event->EventProgressData.As<TeamChestEventProgressData>() : nullptr;
    if (!progress)
        return;
    TeamChestEventProgressData updated = *progress;
    // The push carries totals, not steps, so they replace the old figures. A member at 7 whose
    // push says 9 ends at 9, not 16, and the same push twice changes nothing.
    updated.Contributors[update.UserId] = static_cast<int>(update.UserPoints);
    updated.CurrentPoints = static_cast<int>(update.TeamPoints);
    // Noted before the event is changed and listeners are told, so a later reload with older
    // points can be corrected from it.
    _heard.Hear(_teamsService->GetMyTeamId(), record->Identifier, update.UserId, update.UserPoints, update.TeamPoints);
    event->EventProgressData = EventAddOn::Of(std::move(updated));
    _signal->Fire(AfterTeamEventUpdatedSignal{TlEventType::TeamChest});
}

void TeamEventService::ClearContributors() {
    // Must be emptied too, or the next `KeepHeardPoints` would bring the contributors back.
    _heard.Clear();
    const int64_t now = NowSeconds();
    for (const auto& event : _eventDatas) {
        const auto* progress = event->EventProgressData.As<TeamChestEventProgressData>();
        // Ended chests keep their contributors: progress is summed from them, and without them a
        // full chest still waiting for its claim would read as empty.
        if (event->Type != TlEventType::TeamChest || !progress || event->ValidUntil.ToUnixTimestamp() <= now)
            continue;
        TeamChestEventProgressData emptied = *progress;
        emptied.Contributors.clear();
        event->EventProgressData = EventAddOn::Of(std::move(emptied));
    }
}

// Rewards.

std::vector<PlayerCurrency> TeamEventService::GetTeamEventRewards(int identifier) const {
    const TlEventType type = GetTeamEventTypeById(identifier);
    std::vector<PlayerCurrency> listed;
    if (const TeamEventRewardData* row = GetDefaultEventData(type))
        listed = row->Rewards;
    const TeamChestEventAddOnData* addOn = nullptr;
    // The event's own rewards replace the row's as a whole; the two lists are never merged.
    if (type == TlEventType::TeamChest && GetAdditionalData(identifier, addOn) && addOn && !addOn->Rewards.empty())
        listed = addOn->Rewards;
    const bool building = _eventService->IsEventActive(TlEventType::Building);
    std::vector<PlayerCurrency> rewards;
    for (const PlayerCurrency& reward : listed) {
        // Tool boxes are left out unless a building event is active, so the same chest can pay
        // different rewards at different times.
        if ((reward.Type == CurrencyType::ToolBoxRegular || reward.Type == CurrencyType::ToolBoxSpecial) && !building)
            continue;
        rewards.push_back(_currencyAdjustment->GetAdjustedCoefTypeCoins(reward, CoinCoefType::Tournament, true, -1));
    }
    return rewards;
}

// Turns each reward into one row, in the same order. `fullTitle` chooses the long text over the
// short amount for a badge-sized place.
std::vector<TournamentRewardItemViewData>
TeamEventService::CreateRewardViewDatas(const std::vector<PlayerCurrency>& rewards, bool fullTitle) {
    const Localization& texts = Localization::Instance();
    const auto grouped = [](int64_t amount) { return NumberExtensions::PrettyString(amount, 1000); };
    std::vector<TournamentRewardItemViewData> rows;
    for (const PlayerCurrency& reward : rewards) {
        using enum CurrencyType;
        std::string value;
        CurrencyType icon = reward.Type;
        switch (reward.Type) {
        case Coins:
            value = fullTitle ? grouped(reward.Count)
                              : NumberExtensions::RoundShortForm(reward.Count,
                                                                 {StringExtensions::ToUpper(Localize("B")),
                                                                  StringExtensions::ToUpper(Localize("M")),
                                                                  StringExtensions::ToLower(Localize("K"))},
                                                                 0);
            break;
        case Energy:
            value = fullTitle ? Format("{} {}", reward.Count, texts.NameAfter(reward.Count, "Spin", "Spins"))
                              : grouped(reward.Count);
            break;
        case HardCurrency: value = fullTitle ? texts.GetLocalizedText(reward) : grouped(reward.Count); break;
        case ChestBronze:
        case ChestSilver:
        case ChestGold: value = fullTitle ? texts.GetLocalizedText(reward) : Format("x{}", reward.Count); break;
        case VipExperience:
            value = fullTitle ? grouped(reward.Count) + " " + Localize("Experience") : grouped(reward.Count);
            break;
        // Both kinds of tool box share the regular one's icon and name, so the player sees no
        // difference between them.
        case ToolBoxRegular:
        case ToolBoxSpecial:
            value =
                fullTitle ? texts.GetShortLocalizedAmount({ToolBoxRegular, reward.Count}) : Format("x{}", reward.Count);
            icon = ToolBoxRegular;
            break;
        case TeamToken: value = fullTitle ? texts.GetShortLocalizedAmount(reward) : grouped(reward.Count); break;
        // A type not handled above keeps its row, with an empty text and the coin icon.
        default: icon = Coins;
        }
        rows.push_back({.Value = value, .Icon = icon});
    }
    return rows;
}

void TeamEventService::ClaimTeamEvent(int identifier, const std::vector<PlayerCurrency>& rewards) {
    TeamEventData* record = nullptr;
    // The second call is there to fill `record`; a claimable event is known to have one.
    if (!CanClaimTeamEvent(identifier) || !GetTeamEventData(identifier, record))
        return;
    // Marked before paying, so that a save in between never pays it twice.
    ++record->CollectedRewardIndex;
    const int index = record->CollectedRewardIndex;
    // Pays the list as handed in, without working it out again, so the player gets what the caller
    // showed them.
    for (const PlayerCurrency& reward : rewards)
        _currency->TryDeposit(reward, CurrencyOperationContext::TeamChestEventRewards());
    // Saved at once, with the mark: a crash neither loses the chest nor pays it again.
    _dataLoader->SaveGame();
    const TeamChestClaimEvent claim{
        .Id = identifier, .TeamId = _teamsService->GetMyTeamId(), .RewardIndex = index, .Rewards = rewards};
    _eventQueue->Enqueue("team_chest_event_claimed", Json(ToJson(claim).ToText()));
    // Fired after paying and saving, so listeners already find the chest claimed.
    _signal->Fire(AfterTeamEventUpdatedSignal{TlEventType::TeamChest});
}

// Views and popups.

bool TeamEventService::GetTeamChestBadgeData(TeamChestBadgeViewData& viewData) {
    TeamEventData* record = nullptr;
    // When no chest is active, `viewData` is left as it was.
    if (!IsActive(TlEventType::TeamChest, record))
        return false;
    const int identifier = record->Identifier;
    const int needed = GetContributionNeededToUnlockTeamChest(identifier);
    viewData.Identifier = identifier;
    viewData.TimeLeft = DateTime::FromUnixTimestamp(record->ValidUntil);
    viewData.Current = GetEventProgress(identifier);
    viewData.MaxValue = GetEventMaxProgress(identifier);
    viewData.IsFullState = viewData.Current >= viewData.MaxValue;
    // Locked follows the player's own points, not the team's: with 4 of the 10 given, the badge
    // asks for 6 more, even if the chest is full.
    viewData.Locked = needed > 0;
    viewData.LockedText = Localize("TeamTournamentBadgeAmount", needed);
    return true;
}

bool TeamEventService::TryCheckTeamEventRewards() {
    const auto cache = Cache();
    if (!_teamsService->IsTeamsUnlocked() || !cache || _sections->PositionIndex != 3)
        return false;
    const int64_t now = NowSeconds();
    for (const TeamEventData& record : cache->Events) {
        // Takes the first ended chest that qualifies and stops, so one call opens one popup at
        // most. Opening it doesn't mark the record; until the claim is made, the next call finds
        // the same chest again.
        if (record.Terminated || !record.Activated || now < record.ValidUntil || !CanClaimTeamEvent(record.Identifier))
            continue;
        _orchestrator->Open<TeamChestClaimController>(record.Identifier);
        return true;
    }
    return false;
}

void TeamEventService::TryActivateEvents() {
    const int64_t now = NowSeconds();
    for (const auto& event : _eventDatas) {
        TeamEventData* record = nullptr;
        if (GetTeamEventData(event->Identifier, record) && !record->Terminated &&
            event->ValidUntil.ToUnixTimestamp() > now)
            record->Activated = _teamsService->HasTeam();
    }
}

void TeamEventService::TryTerminateActiveEvents() {
    const int64_t now = NowSeconds();
    for (const auto& event : _eventDatas) {
        TeamEventData* record = nullptr;
        // A chest that can already be opened is spared. `CanClaimTeamEvent` sums the contributors,
        // so calling this after `ClearContributors` would find a full chest empty and terminate
        // it.
        if (!CanClaimTeamEvent(event->Identifier) && GetTeamEventData(event->Identifier, record) && record->Activated &&
            now < record->ValidUntil)
            record->Terminated = true;
    }
}

bool TeamEventService::IsAnotherTeamChestRunning(const std::string& identifier) {
    TeamEventData* running = nullptr;
    // The identifiers are compared as text: with chest 12 running, "12" gives false and "13" gives
    // true. With none running the answer is false.
    return IsActive(TlEventType::TeamChest, running) && std::to_string(running->Identifier) != identifier;
}

bool TeamEventService::JoinTeamRewardRedeemed() const {
    const auto teams = _library->Get<TeamCacheData>();
    return teams && teams->JoinTeamRewardRedeemed;
}
