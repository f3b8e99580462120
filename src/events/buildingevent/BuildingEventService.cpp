/*
 * Holds the rules of the building event: when it unlocks, what its free toolbox and daily special
 * reward allow, what locations and buildings pay, and which buildings the player can afford.
 * Answers are worked out on each call from the saved progress and owned supplies in the library,
 * joined with table rows copied once. The live event's add-on goes before the tables and settings
 * where it has an entry. ResetEventData must have built the saved locations for an occurrence
 * before the location queries find anything, and signals tell listeners when the progress moved.
 */
#include "events/buildingevent/BuildingEventService.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/currency/Currencies.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/RewardTarget.h"
#include "economy/rewards/RewardService.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "engine/system/Random.h"
#include "events/buildingevent/BuildingEventSettings.h"
#include "events/buildingevent/ToolboxService.h"
#include "events/core/EventConfigService.h"
#include "events/core/EventData.h"
#include "events/core/EventService.h"
#include "events/core/EventSettings.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertService.h"
#include "shell/mechanic/ISlotMachine.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/players/IAvatarBadgePictures.h"
#include "shell/popups/PopupOrchestrator.h"
#include "ui/localization/Localization.h"
#include "ui/windows/CurrentScreenType.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

REGISTER_SERVICE(BuildingEventService, IBuildingEventArt);
REGISTER_SERVICE(SupplyService);

const StringHash BuildingEventService::BuildingEvent{"building_event"};

namespace {

/// The local clock's reading as if it were universal, for rules that count in the player's days.
DateTime LocalWallClock() {
    // The value is rebuilt from its calendar parts, so day borders fall at the player's midnight.
    // The special reward's saved time is made from this reading and compared with it, so both
    // sides must keep to this clock and not ServerTime::Now().
    const DateTime local = ServerTime::LocalNow();
    return DateTime(local.Year(), local.Month(), local.Day()) + local.TimeOfDay();
}

} // namespace

void BuildingEventService::Initialize() {
    _signal->Subscribe<ApplicationPausingSignal>(this, &BuildingEventService::OnApplicationPaused);
    // The results are dropped; the calls fill both row copies ahead of the first query.
    BuildingConfig();
    LocationConfig();
}

// Copies the table's rows on first use. While the copy holds rows the library isn't asked again,
// but an empty result is retried on the next call. Other methods walk the rows backwards or keep
// pointers into them for the length of a call, so the list must not change during a query.
const std::vector<BuildingEventBuildingData>& BuildingEventService::BuildingConfig() const {
    if (_buildingConfig.empty())
        for (const auto& row : _library->GetAll<BuildingEventBuildingData>())
            _buildingConfig.push_back(*row);
    return _buildingConfig;
}

const std::vector<BuildingEventLocationData>& BuildingEventService::LocationConfig() const {
    if (_locationConfig.empty())
        for (const auto& row : _library->GetAll<BuildingEventLocationData>())
            _locationConfig.push_back(*row);
    return _locationConfig;
}

void BuildingEventService::OnApplicationPaused(const ApplicationPausingSignal& signal) {
    // Runs on the return to the game, when the refresh hour may have gone by in the meantime. Tick
    // doesn't check the special reward.
    if (!signal.Pausing)
        ValidateSpecialReward();
}

// Fires only when the answer flips, in either direction, not on each tick. After a free claim it
// is this comparison that announces the change, as TryClaimFreeRewards fires no status signal
// itself.
void BuildingEventService::Tick() {
    const bool claimable = IsFreeRewardClaimable();
    if (claimable != _previousFreeGiftState) {
        _previousFreeGiftState = claimable;
        _signal->Fire<BuildingEventStatusChangedSignal>();
    }
}

// Null when there is no saved progress, so callers test it before use. The pointer doesn't own the
// cache; fetch it anew in each method instead of keeping it.
BuildingEventCache* BuildingEventService::Cache() const {
    return _library->Get<BuildingEventCache>().get();
}

SupplyCache* BuildingEventService::Supplies() const {
    return _library->Get<SupplyCache>().get();
}

bool BuildingEventService::HasSavedState() const {
    return _events->GetEventState(TlEventType::Building) != nullptr;
}

int BuildingEventService::Theme() const {
    const BuildingEventCache* cache = Cache();
    return cache ? cache->Theme : 0;
}

bool BuildingEventService::PlaysBoardGame() const {
    return _manifest->InGroup(ConfigManifestService::BOARD_GAME);
}

// Null when the event has no add-on of this type; callers then go on to the reward tables or the
// settings.
const BuildingEventAddOnData* BuildingEventService::AddOn() const {
    return _events->GetAdditionalDataTyped<BuildingEventAddOnData>(TlEventType::Building);
}

// Points into the cache's own list, so the result is valid only until that list changes, as it
// does in ResetEventData.
const BuildingEventCache::LocationData* BuildingEventService::SavedLocation(int locationId) const {
    const BuildingEventCache* cache = Cache();
    if (!cache)
        return nullptr;
    for (const auto& location : cache->LocationDatas)
        if (location.LocationId == locationId)
            return &location;
    return nullptr;
}

// The unlock and its popups.

bool BuildingEventService::IsBuildEventUnlocked() const {
    const auto stats = _library->Get<GameStats>();
    if (!stats || !Cache())
        return false;
    // Tickets count from the limit itself: with 5 required, 5 are enough. The board game unlocks
    // by spins instead, and there the limit must be passed: with 100 required, 100 spins still
    // keep it locked and 101 open it.
    if (!PlaysBoardGame())
        return _currency->GetCount(CurrencyType::Tickets) >= _settings->TicketsRequired;
    const int64_t spins = _eventConfig->GetUnlockSpins(BuildingEvent).value_or(_settings->SpinsRequired);
    return spins < stats->TotalSpins;
}

int64_t BuildingEventService::GetBuildingEventTicketRequirement() const {
    return _settings->TicketsRequired;
}

bool BuildingEventService::CanShowBuildingEventHype() const {
    const auto stats = _library->Get<GameStats>();
    // The board game skips the spin threshold, but even there the stats must exist.
    return stats && (PlaysBoardGame() || stats->TotalSpins >= BuildingEventHypeRequiredSpins);
}

bool BuildingEventService::HaveBuildEventPointer() const {
    // The pointer belongs to the time between the unlock popup and the tutorial: UnlockShown must
    // be set and TutorialShown must not.
    const BuildingEventCache* cache = Cache();
    if (!cache || cache->TutorialShown || !cache->UnlockShown)
        return false;
    // The spin button's own pointer goes first.
    const ISlotMachine* slotMachine = _slotMachine.Get();
    // Without a slot machine there is no other pointer to wait for, so null lets this one through.
    // Auto spin or an open popup holds it back.
    return IsBuildEventUnlocked() && CanShowBuildingEventHype() && (!slotMachine || slotMachine->IsPointerDisabled()) &&
           !_mainMechanic->AutoSpin() && _popups->IsClear();
}

bool BuildingEventService::TryShowBuildingEventUnlocked() {
    // UnlockShown is read here but not set. The popup waits for the spinner screen, and a false
    // return means that nothing was opened and the session flag was left as it was.
    const BuildingEventCache* cache = Cache();
    if (_currentScreen->Type != UiBlueprintType::Spinner || !CanShowBuildingEventHype() ||
        !_events->IsEventActive(TlEventType::Building) || !cache || cache->UnlockShown || !IsBuildEventUnlocked())
        return false;
    _buildingEventSession = true;
    _orchestrator->Open(UiBlueprintType::BuildingEventUnlocked);
    return true;
}

bool BuildingEventService::IsBuildingEventSession() const {
    return _buildingEventSession && !PlaysBoardGame();
}

// The free toolbox.

bool BuildingEventService::IsFreeRewardClaimable() const {
    const BuildingEventCache* cache = Cache();
    if (!cache)
        return false;
    // A claim time of 0 reads as 1970, so a player who never claimed can claim at once.
    const DateTime claimed = DateTime::FromUnixTimestamp(cache->LastFreeRewardClaimTime);
    const DateTime now = ServerTime::Now();
    // The year test covers the turn of the year: a claim on 31 December has day 365 or 366, which
    // isn't below day 1 of January, but its year is lower. Two times on the same date fail both
    // tests, which limits the toolbox to one for each server day.
    return claimed.DayOfYear() < now.DayOfYear() || claimed.Year() < now.Year();
}

TimeSpan BuildingEventService::TimeLeftForFreeReward() const {
    if (IsFreeRewardClaimable())
        return {};
    const DateTime now = ServerTime::Now();
    // Counts to the next midnight of the server's clock: at 22:30 it gives 1 hour 30 minutes.
    return now.Date().AddDays(1) - now;
}

void BuildingEventService::TryClaimFreeRewards() {
    if (!IsFreeRewardClaimable()) {
        _alerts->CantClaimFreeToolbox(TimeLeftForFreeReward());
        return;
    }
    BuildingEventCache* cache = Cache();
    if (!cache)
        return;
    // Stamped before the toolbox is claimed, so the reward already reads as taken while the claim
    // runs.
    cache->LastFreeRewardClaimTime = ServerTime::Now().ToUnixTimestamp();
    _toolboxes->ClaimToolBox(ToolboxType::Basic, 1, false);
    _eventQueue->Enqueue("building-event-free-toolbox",
                         Json(ToJson(ToolboxData{ToolboxType::Basic, 1, 0, 0}).ToText()));
}

// The special reward.

std::vector<ToolboxRewardRequirements> BuildingEventService::Requirements() const {
    // The add-on's goals replace those of the settings as a whole; the two lists are never merged.
    if (const BuildingEventAddOnData* addOn = AddOn(); addOn && !addOn->ToolboxRewardRequirements.empty())
        return addOn->ToolboxRewardRequirements;
    return _settings->ToolboxRewardRequirements;
}

// The count of rewards collected is also the index of the next goal. With three goals, counts 0 to
// 2 give a goal and 3 returns false, which ends the series until ValidateSpecialReward sets the
// count back to 0. On false the requirement is left at its default.
bool BuildingEventService::TryGetNextSpecialReward(ToolboxRewardRequirements& requirement) const {
    requirement = {};
    const BuildingEventCache* cache = Cache();
    const auto requirements = Requirements();
    if (!cache || cache->SpecialRewardsCollected < 0 ||
        cache->SpecialRewardsCollected >= static_cast<int>(requirements.size()))
        return false;
    requirement = requirements[cache->SpecialRewardsCollected];
    return true;
}

bool BuildingEventService::CheckIfSpecialRewardRequirementCompleted(int goal) const {
    const BuildingEventCache* cache = Cache();
    return cache && cache->SpecialRewardProgress >= goal;
}

void BuildingEventService::ClaimSpecialReward() {
    ToolboxRewardRequirements requirement;
    BuildingEventCache* cache = Cache();
    // The panel offers the claim only at the goal; a second tap on a stale panel must not pay again.
    if (!TryGetNextSpecialReward(requirement) || !cache ||
        !CheckIfSpecialRewardRequirementCompleted(requirement.GoalAmount))
        return;
    _toolboxes->ClaimToolBox(ToolboxType::Basic, 1, false);
    // Records the progress that earned the toolbox, so it must be built before the counter goes
    // back to 0.
    const ToolboxData earned{ToolboxType::Basic, 1, requirement.GoalAmount, cache->SpecialRewardProgress};
    _eventQueue->Enqueue("building-event-earn-toolbox", Json(ToJson(earned).ToText()));
    cache->SpecialRewardProgress = 0;
    // Moves on to the next goal, which starts from zero progress.
    ++cache->SpecialRewardsCollected;
    _signal->Fire<BuildingEventStatusChangedSignal>();
}

// Progress never runs past the current goal, so a surplus isn't carried into the next one: with a
// goal of 10 and progress of 8, adding 5 leaves 10. Once all goals are collected, calls change
// nothing.
void BuildingEventService::UpdateSpecialRewardProgress(int amount) {
    ToolboxRewardRequirements requirement;
    BuildingEventCache* cache = Cache();
    if (!TryGetNextSpecialReward(requirement) || !cache)
        return;
    if (cache->SpecialRewardProgress + amount > requirement.GoalAmount) {
        cache->SpecialRewardProgress = requirement.GoalAmount;
        return;
    }
    cache->SpecialRewardProgress += amount;
    _signal->Fire<BuildingEventStatusChangedSignal>();
}

// Gives 06:00 on the day after the last refresh, whatever the hour of that refresh. One at 23:00
// on the 3rd leads to 06:00 on the 4th, but one at 02:00 on the 4th leads to 06:00 on the 5th.
DateTime BuildingEventService::NextSpecialRewardRefresh() const {
    const BuildingEventCache* cache = Cache();
    const int64_t refreshed = cache ? cache->SpecialRewardRefreshTime : 0;
    return DateTime::FromUnixTimestamp(refreshed).Date().AddDays(1) + TimeSpan::FromHours(6);
}

// Starts the goals over when the refresh is due. A saved time of 0 forces that at once, which
// ResetEventData relies on to clear the progress and the count for a new occurrence.
void BuildingEventService::ValidateSpecialReward() {
    BuildingEventCache* cache = Cache();
    if (!cache)
        return;
    const DateTime now = LocalWallClock();
    if (cache->SpecialRewardRefreshTime != 0 && now < NextSpecialRewardRefresh())
        return;
    cache->SpecialRewardRefreshTime = now.ToUnixTimestamp();
    cache->SpecialRewardProgress = 0;
    cache->SpecialRewardsCollected = 0;
    _signal->Fire<SpecialRewardRefreshedSignal>();
}

// Rewards.

void BuildingEventService::AppendAdjusted(const std::vector<PlayerCurrency>& source,
                                          std::vector<PlayerCurrency>& rewards) const {
    const bool rolls = PlaysBoardGame();
    for (const PlayerCurrency& reward : source) {
        PlayerCurrency adjusted = _adjustment->AdjustCoinAmountWithCoef(reward);
        if (rolls && adjusted.Type == CurrencyType::Energy)
            adjusted.Type = CurrencyType::Rolls;
        rewards.push_back(adjusted);
    }
}

bool BuildingEventService::TryGetLocationReward(const BuildingEventLocationData& location,
                                                std::vector<PlayerCurrency>& rewards) const {
    // An add-on that pays other locations but not this one doesn't end the search; the reward
    // table below is still asked. On false nothing has been appended.
    if (const BuildingEventAddOnData* addOn = AddOn(); addOn && !addOn->LocationRewards.empty())
        for (const auto& entry : addOn->LocationRewards)
            if (entry.LocationId == location.ID) {
                AppendAdjusted(entry.Rewards, rewards);
                return true;
            }
    const auto row = _rewards->GetReward(RewardTarget::BuildingEventLocation(location.ID));
    if (!row)
        return false;
    AppendAdjusted(row->Product, rewards);
    return true;
}

bool BuildingEventService::TryGetBuildingReward(const BuildingEventBuildingData& row,
                                                std::vector<PlayerCurrency>& rewards) const {
    // All three of location, building and level must match, so an add-on entry for level 1 doesn't
    // pay for level 2, which then takes its reward from the table.
    if (const BuildingEventAddOnData* addOn = AddOn(); addOn && !addOn->BuildingRewards.empty())
        for (const auto& entry : addOn->BuildingRewards)
            if (entry.Building == row.Building) {
                AppendAdjusted(entry.Rewards, rewards);
                return true;
            }
    const auto reward = _rewards->GetReward(
        RewardTarget::BuildingEventLocationBuilding(row.Building.Location, row.Building.ID, row.Building.Level));
    if (!reward)
        return false;
    AppendAdjusted(reward->Product, rewards);
    return true;
}

// Gives the amounts as the add-on states them; GetGrandRewards does the adjusting. The buffer
// should come in empty, because the result says whether it holds anything, not whether something
// was added.
bool BuildingEventService::GetGrandRewardByLevel(int level, std::vector<PlayerCurrency>& buffer) const {
    const BuildingEventAddOnData* addOn = AddOn();
    if (!addOn)
        return false;
    if (addOn->MultipleGrandRewards.empty()) {
        buffer.insert(buffer.end(), addOn->GrandRewards.begin(), addOn->GrandRewards.end());
    } else {
        // The last entry serves levels that have none of their own: with entries for 1 and 2,
        // level 5 pays what 2 pays. Among entries of the same level the first one wins.
        const auto* chosen = &addOn->MultipleGrandRewards.back();
        for (const auto& entry : addOn->MultipleGrandRewards)
            if (entry.Level == level) {
                chosen = &entry;
                break;
            }
        buffer.insert(buffer.end(), chosen->Rewards.begin(), chosen->Rewards.end());
    }
    return !buffer.empty();
}

void BuildingEventService::GetGrandRewards(std::vector<PlayerCurrency>& rewards, int level) const {
    std::vector<PlayerCurrency> buffer;
    // The default prize steps in both without an add-on and with one that names no grand reward,
    // and it goes through the same adjustment.
    if (!GetGrandRewardByLevel(level, buffer))
        buffer = _settings->DefaultGrandReward;
    AppendAdjusted(buffer, rewards);
}

// The share of saved buildings whose built level is above the cache's current level: 5 of 20 gives
// 0.25.
float BuildingEventService::GetGrandPrizeProgress() const {
    const BuildingEventCache* cache = Cache();
    if (!cache)
        return 0;
    int all = 0;
    int above = 0;
    for (const auto& location : cache->LocationDatas)
        for (const auto& building : location.BuildingStatuses) {
            ++all;
            above += building.UpgradedLevel > cache->CurrentLevel;
        }
    // The zero test avoids a division by zero before any location is saved.
    return all == 0 ? 0.0f : static_cast<float>(above) / static_cast<float>(all);
}

EventSimpleRewardEntryViewData BuildingEventService::GetRewardEntry(const PlayerCurrency& currency,
                                                                    bool fullItemNames) const {
    const Localization& texts = Localization::Instance();
    EventSimpleRewardEntryViewData entry{.Value = fullItemNames ? texts.GetLocalizedText(currency)
                                                                : texts.GetShortestLocalizedAmount(currency),
                                         .Icon = _eventSettings->ConvertRewardToAdress(currency.Type)};
    // An avatar badge shows its own picture when one is found; otherwise the icon of the currency
    // type stays.
    if (SpriteSheetAddress badge;
        currency.Type == CurrencyType::AvatarBadge && _badges->TryGetAvatarBadgePicture(currency.ID, badge))
        entry.Icon = badge;
    return entry;
}

// Locations and buildings.

bool BuildingEventService::CheckIfLocationLocked(const BuildingEventLocationData& location) const {
    const BuildingEventCache* cache = Cache();
    if (!cache)
        return false;
    for (const auto& saved : cache->LocationDatas)
        if (saved.LocationId + 1 == location.ID)
            return !saved.Completed(0);
    return false;
}

bool BuildingEventService::CheckIfLocationCompleted(const BuildingEventLocationData& location, int level) const {
    return CheckIfLocationCompleted(location.ID, level);
}

bool BuildingEventService::CheckIfLocationCompleted(int locationId, int level) const {
    const auto* saved = SavedLocation(locationId);
    return saved && saved->Completed(level);
}

// Also true without a cache or with no saved locations, so true alone doesn't prove that anything
// was built.
bool BuildingEventService::CheckIfAllLocationCompleted() const {
    const BuildingEventCache* cache = Cache();
    return !cache ||
           std::ranges::all_of(cache->LocationDatas, [](const auto& location) { return location.Completed(0); });
}

bool BuildingEventService::GetLocationLevel(const BuildingEventLocationData& location, int& level) const {
    // Callers that ignore the result still get a usable level of 1.
    level = 1;
    const auto* saved = SavedLocation(location.ID);
    if (!saved)
        return false;
    level = saved->GetLevel();
    return true;
}

// Only a next level that can be paid for counts. GetNotificationData returns false for its "Ready"
// text, so an affordable level that is already built raises no notification.
bool BuildingEventService::CheckIfLocationHasNotifications(const BuildingEventLocationData& location) const {
    std::vector<BuildingEventBuildingData> rows;
    TryGetBuildingDatas(location, rows);
    SimpleUiTextViewData text;
    return std::ranges::any_of(rows, [&](const auto& row) { return GetNotificationData(row, text); });
}

std::string BuildingEventService::GetLocationName(int locationId) const {
    if (!Cache())
        return "";
    const auto& locations = LocationConfig();
    if (std::ranges::none_of(locations, [locationId](const auto& row) { return row.ID == locationId; }))
        return "";
    // The text key joins location and theme: location 3 in theme 1 reads BuildingEventA3Theme1.
    return Localization::Instance().GetValue(Format("BuildingEventA{}Theme{}", locationId, Theme()));
}

int BuildingEventService::GetMaxBuildingLevel() const {
    int level = 0;
    for (const auto& row : BuildingConfig())
        level = std::max(level, row.Building.Level);
    return level;
}

// Picks the table row at each saved building's Level, the one being worked toward, not at its
// UpgradedLevel. Rows are appended, so the size from before the loop tells whether this call found
// any.
bool BuildingEventService::TryGetBuildingDatas(const BuildingEventLocationData& location,
                                               std::vector<BuildingEventBuildingData>& rows) const {
    const auto* saved = SavedLocation(location.ID);
    if (!saved)
        return false;
    const size_t before = rows.size();
    for (const auto& row : BuildingConfig()) {
        if (row.Building.Location != location.ID)
            continue;
        for (const auto& building : saved->BuildingStatuses)
            if (building.BuildingId == row.Building.ID && building.Level == row.Building.Level)
                rows.push_back(row);
    }
    return rows.size() > before;
}

bool BuildingEventService::TryGetBuildingData(const BuildingEventBuilding& building,
                                              BuildingEventBuildingData& row) const {
    for (const auto& entry : BuildingConfig())
        if (entry.Building == building) {
            row = entry;
            return true;
        }
    return false;
}

std::vector<BuildingEventBuildingData> BuildingEventService::GetAllLevelBuildingDataForLocation(int locationId) const {
    std::vector<BuildingEventBuildingData> rows;
    for (const auto& row : BuildingConfig())
        if (row.Building.Location == locationId)
            rows.push_back(row);
    return rows;
}

// 0 stands both for a building not yet built and for one that isn't saved.
int BuildingEventService::GetBuildingUpgradedLevel(int locationId, int buildingId) const {
    if (const auto* saved = SavedLocation(locationId))
        for (const auto& building : saved->BuildingStatuses)
            if (building.BuildingId == buildingId)
                return building.UpgradedLevel;
    return 0;
}

int BuildingEventService::GetBuiltBuildingLevel(const BuildingEventBuilding& building) const {
    return GetBuildingUpgradedLevel(building.Location, building.ID);
}

// Compares supplies only; whether the location is locked or the level already built is for the
// caller to check. A row that requires nothing passes, provided both caches exist.
bool BuildingEventService::CheckIfBuildingBuildable(const BuildingEventBuildingData& row) const {
    const SupplyCache* supplies = Supplies();
    if (!Cache() || !supplies)
        return false;
    for (const SimpleSupply& required : row.RequiredSupplies) {
        const auto owned = std::ranges::find(supplies->Supplies, required.Id, &SimpleSupply::Id);
        if (owned == supplies->Supplies.end() || owned->Amount < required.Amount)
            return false;
    }
    return true;
}

// Uses only the location and building of the given row and looks through all its levels, from the
// table's end. With level 1 built, an affordable level 2 gives "New" and true; if only level 1 is
// affordable, the text is "Ready" and the result false. Because the first affordable row wins, the
// table should list levels in rising order.
bool BuildingEventService::GetNotificationData(const BuildingEventBuildingData& row, SimpleUiTextViewData& text) const {
    text = {.Text = "", .Disabled = true};
    if (!Cache())
        return false;
    const int built = GetBuiltBuildingLevel(row.Building);
    const auto& rows = BuildingConfig();
    for (auto entry = rows.rbegin(); entry != rows.rend(); ++entry) {
        if (entry->Building.Location != row.Building.Location || entry->Building.ID != row.Building.ID)
            continue;
        // Levels beyond the next one can't be offered yet, even when the supplies would cover
        // them.
        if (entry->Building.Level > built + 1)
            continue;
        if (!CheckIfBuildingBuildable(*entry))
            continue;
        const bool isNew = entry->Building.Level == built + 1;
        text = {.Text = Localization::Instance().GetValue(isNew ? "New" : "Ready"), .Disabled = false};
        return isNew;
    }
    return false;
}

// Sorts the affordable rows into those that match the building's current level and the rest, then
// draws at random from the rest. The matching ones serve only when there is nothing else.
bool BuildingEventService::GetBuildableBuilding(BuildingEventBuildingData& row) const {
    std::vector<const BuildingEventBuildingData*> unbuilt;
    std::vector<const BuildingEventBuildingData*> again;
    const auto& rows = BuildingConfig();
    for (auto entry = rows.rbegin(); entry != rows.rend(); ++entry) {
        if (!CheckIfBuildingBuildable(*entry))
            continue;
        (GetBuiltBuildingLevel(entry->Building) == entry->Building.Level ? again : unbuilt).push_back(&*entry);
    }
    const auto& pool = !unbuilt.empty() ? unbuilt : again;
    if (pool.empty())
        return false;
    row = *pool[_random->Next(static_cast<int>(pool.size()))];
    return true;
}

// Moves the target level of all saved buildings to 2 and leaves UpgradedLevel alone, so
// TryGetBuildingDatas then returns the level 2 rows. A repeated call changes nothing.
void BuildingEventService::IncreaseBuildingLevels() {
    if (BuildingEventCache* cache = Cache())
        for (auto& location : cache->LocationDatas)
            for (auto& building : location.BuildingStatuses)
                building.Level = 2;
}

// Supplies.

bool BuildingEventService::GetSupplyDataById(int id, SupplyData& supply) const {
    const auto row = _library->GetById<SupplyData>(id);
    if (!row)
        return false;
    supply = *row;
    return true;
}

int BuildingEventService::GetSupplyAmountById(int id) const {
    const SupplyCache* supplies = Supplies();
    if (!supplies)
        return 0;
    const auto owned = std::ranges::find(supplies->Supplies, id, &SimpleSupply::Id);
    return owned == supplies->Supplies.end() ? 0 : owned->Amount;
}

// An empty list of needs is met even without a supply cache, unlike in CheckIfBuildingBuildable,
// which fails when a cache is absent.
bool BuildingEventService::HasEnoughSupplies(const std::vector<SimpleSupply>& required) const {
    const SupplyCache* supplies = Supplies();
    for (const SimpleSupply& need : required) {
        if (!supplies || supplies->Supplies.empty())
            return false;
        const auto owned = std::ranges::find(supplies->Supplies, need.Id, &SimpleSupply::Id);
        if (owned == supplies->Supplies.end() || owned->Amount < need.Amount)
            return false;
    }
    return true;
}

void BuildingEventService::GetBuildingsWithSupply(int supplyId, std::vector<BuildingEventBuildingData>* rows) const {
    if (!rows)
        return;
    for (const auto& row : BuildingConfig())
        if (std::ranges::any_of(row.RequiredSupplies, [supplyId](const auto& need) { return need.Id == supplyId; }))
            rows->push_back(row);
}

std::vector<SupplyData>
BuildingEventService::GetAllSuppliesForSpecificLocation(const BuildingEventLocationData& location, SupplyType type,
                                                        const std::vector<SupplyData>& excluded) const {
    std::vector<SupplyData> result;
    const auto holds = [](const std::vector<SupplyData>& list, int id) {
        return std::ranges::any_of(list, [id](const SupplyData& supply) { return supply.ID == id; });
    };
    for (const auto& row : BuildingConfig()) {
        if (row.Building.Location != location.ID)
            continue;
        for (const SimpleSupply& need : row.RequiredSupplies) {
            SupplyData supply;
            // Several buildings can need the same supply, so one already collected is skipped, as
            // are excluded ones, ids without a table row and supplies of the other type.
            if (holds(result, need.Id) || holds(excluded, need.Id) || !GetSupplyDataById(need.Id, supply) ||
                supply.Type != type)
                continue;
            result.push_back(supply);
        }
    }
    // The sort is stable, so supplies with equal SortingOrder keep the order in which the building
    // rows named them.
    std::ranges::stable_sort(result, {}, &SupplyData::SortingOrder);
    return result;
}

void BuildingEventService::GiveDefaultSupplies() {
    BuildingEventCache* cache = Cache();
    if (!cache || cache->DefaultSupplies)
        return;
    // Helps with level 1 of buildings 1 and 2 in location 1. The flag is tested only on entry, so
    // a gift for the first doesn't stop one for the second. If neither needs help the flag stays
    // false, and a later call looks again.
    for (const int building : {1, 2}) {
        BuildingEventBuildingData row;
        if (TryGetBuildingData({1, building, 1}, row) && !CheckIfBuildingBuildable(row)) {
            _toolboxes->GiveSupplies(row.RequiredSupplies);
            cache->DefaultSupplies = true;
        }
    }
}

void BuildingEventService::ResetEventData(const EventData& eventData) {
    BuildingEventCache* cache = Cache();
    SupplyCache* supplies = Supplies();
    // The same identifier means the same occurrence, so a repeated call keeps the progress and
    // supplies. The new identifier is saved below for that test.
    if (!cache || cache->Identifier == eventData.Identifier)
        return;
    if (supplies)
        supplies->Supplies.clear();
    cache->Identifier = eventData.Identifier;
    cache->StartTime = eventData.StartedAt.ToUnixTimestamp();
    cache->EndTime = eventData.ValidUntil.ToUnixTimestamp();
    cache->LastFreeRewardClaimTime = 0;
    cache->ToolboxAmount = 0;
    cache->RewardCollected = false;
    cache->TutorialShown = false;
    cache->SpecialRewardRefreshTime = 0;
    cache->DefaultSupplies = false;
    if (const BuildingEventAddOnData* addOn = AddOn()) {
        cache->Theme = addOn->Theme;
        // A theme the game has no art or names for would show bare text keys and a map without places.
        if (!_settings->IsThemeAvailable(cache->Theme)) {
            Log::Warning("The building event {} asks for theme {}, which the game lacks; it wears theme 0",
                         eventData.Identifier, cache->Theme);
            cache->Theme = 0;
        }
    }
    // Must follow the zeroing of SpecialRewardRefreshTime above; with an old time still in place
    // it could return early and keep the last occurrence's progress.
    ValidateSpecialReward();
    cache->LocationDatas.clear();
    for (const auto& location : LocationConfig()) {
        BuildingEventCache::LocationData saved{.LocationId = location.ID};
        // Each building starts with its table rows of level 1 or lower; higher levels are reached
        // by raising the saved Level, not by adding entries.
        for (const auto& row : BuildingConfig())
            if (row.Building.Location == location.ID && row.Building.Level <= 1)
                saved.BuildingStatuses.push_back({.BuildingId = row.Building.ID, .Level = row.Building.Level});
        cache->LocationDatas.push_back(std::move(saved));
    }
    // Fired last, so listeners find the new locations in place.
    _signal->Fire<BuildingEventDataReset>();
}
