/*
 * Runs the classic tournaments for the player, from the offered rows through entry, points and
 * rank to the claim. After a load it carries old records over, verifies the active and inactive
 * ones against the offer, and asks the server for missing standings. Game signals then feed
 * `RewardAction`, which gathers entry items until the threshold and points after it, while
 * `UpdateTournamentData` brings the standings in line with the record. All of this works on the
 * shared `TournamentCacheData` and `TournamentUsers` of the library, so pointers to their records
 * last only until those lists change. After an action, `TryShowTournamentFlow` picks the one step
 * that is due next and opens its window.
 */
#include "competition/tournament/TournamentService.h"

#include "competition/tournament/TournamentAdjuster.h"
#include "competition/tournament/TournamentConfigService.h"
#include "competition/tournament/TournamentSignals.h"
#include "competition/tournament/window/TournamentBonusRewardController.h"
#include "competition/tournament/window/TournamentController.h"
#include "competition/tournament/window/TournamentPopups.h"
#include "core/collections/StringHash.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/MeUserData.h"
#include "data/signals/BuildingSignals.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencySignals.h"
#include "economy/signals/SpinSignals.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/PersistentFolder.h"
#include "engine/system/Resources.h"
#include "events/core/EventConfigService.h"
#include "net/requests/IServer.h"
#include "net/telemetry/EventQueue.h"
#include "shell/history/PopupHistory.h"
#include "shell/history/PopupHistoryService.h"
#include "shell/settings/SpinSettings.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>
#include <utility>

REGISTER_SERVICE(TournamentService, ITournamentEntryListener, ITournamentHistory);

namespace {

int64_t ServiceNow() {
    return ServerTime::Now().ToUnixTimestamp();
}

// `RewardAction` uses this to decide what adds energy on entry and, together with a finished
// village level, what may hold back the popups for the rank animation.
bool IsAttackLike(TournamentActionType action) {
    using enum TournamentActionType;
    return action == Attack || action == DoubleAttack || action == Raid;
}

/// The opponents' answer: a bare array of users. Anything else is no answer, and the list is asked for again.
std::optional<std::vector<TournamentUserData>> ReadOpponents(const HttpResponse& answer) {
    const std::optional<Json> json = Json::TryParse(answer.Body);
    if (!json || !json->IsArray())
        return std::nullopt;
    std::vector<TournamentUserData> users;
    // Elements that are not objects are skipped. An empty array still gives an engaged but empty
    // result, which `OnOpponents` treats like a missing answer.
    for (const Json& item : json->Items()) {
        if (!item.IsObject())
            continue;
        TournamentUserData user;
        ReadJson(item, user);
        users.push_back(std::move(user));
    }
    return users;
}

} // namespace

// The old standings are converted at once, before the load completes, because
// `MigrateTournamentData` later looks for them in `TournamentUsers` to give them their identifier.
// Everything that needs the loaded profile waits for `LoadCompletedSignal`.
void TournamentService::Initialize() {
    MigrateTournamentUserData();
    _signal->Subscribe<LoadCompletedSignal>(this, [this] { ValidateTournaments(); });
    _signal->Subscribe<ScreenChangedSignal>(this, [this] { UpdateFromSignal(); });
    _signal->Subscribe<SpinSignal>(this, [this] { UpdateEnergyUsed(); });
    _signal->Subscribe<CoinsGainedSignal>(this, &TournamentService::CoinsGained);
    _signal->Subscribe<TaskCompletedSignal>(this, [this] { SubtaskCompleted(); });
}

// The library may have no such record, so callers test the pointer before use. The record is
// shared: a change made through it is seen by every other holder.
std::shared_ptr<TournamentCacheData> TournamentService::Cache() const {
    return _library->Get<TournamentCacheData>();
}

std::shared_ptr<TournamentUsers> TournamentService::Users() const {
    return _library->Get<TournamentUsers>();
}

// Start-up and validation.

void TournamentService::ValidateTournaments() {
    MigrateTournamentData();
    VerifyTournaments();
    GiveVillageUnclaimedPoints();
    VerifyPregameTournamentBonusRewards();
}

// Turns the single-tournament standings file of older saves into one entry of `TournamentUsers`.
// Each early return leaves the file where it is; it is deleted only once its content has been
// added. The entry has no identifier yet, just the end, reward list and theme by which
// `MigrateTournamentData` recognises it.
void TournamentService::MigrateTournamentUserData() {
    const std::string path = _folder->PathOf("/Tournament.json");
    const auto saved = Users();
    const std::optional<std::string> text = saved ? _files->TryRead(path) : std::nullopt;
    if (!text)
        return;
    const std::optional<Json> json = Json::TryParse(*text);
    if (!json || !json->Has("Info") || !json->Has("Users"))
        return;
    const Json& info = (*json)["Info"];
    TournamentUserListData list{.EndTime = info["ValidUntil"].TryLong(),
                                .RewardListId = info["RewardList"].TryInt(),
                                .Theme = static_cast<TournamentThemeType>(info["Theme"].TryInt())};
    if (std::ranges::any_of(saved->Data, [&](const TournamentUserListData& other) {
            return other.RewardListId == list.RewardListId && other.EndTime == list.EndTime &&
                   other.Theme == list.Theme;
        }))
        return;
    if (!(*json)["Users"].IsArray())
        return;
    for (const Json& item : (*json)["Users"].Items()) {
        TournamentUserData user;
        ReadJson(item, user);
        list.Users.push_back(std::move(user));
    }
    // The old file is given its opponent tiers by position. With tier counts of 1 and 2, the first
    // user gets the first tier, the next two the second, and a fourth keeps the tier it was read
    // with.
    const auto& tiers = _settings->GetSettings(list.RewardListId).OpponentTiers;
    size_t tier = 0;
    int inTier = 0;
    for (TournamentUserData& user : list.Users) {
        // A loop rather than a single test, so that tiers with a count of 0 are passed over.
        while (tier < tiers.size() && inTier >= tiers[tier].OpponentCount) {
            ++tier;
            inTier = 0;
        }
        // The player gets a fixed tier but still takes up a place, since the counter below moves
        // on for every user.
        if (user.Me)
            user.OpponentTier = TournamentUserType::RegularMiddle;
        else if (tier < tiers.size())
            user.OpponentTier = tiers[tier].UserType;
        ++inTier;
    }
    saved->Data.push_back(std::move(list));
    _files->Delete(path);
}

// Moves the unclaimed records of older versions into the cache. Claimed or never unlocked ones are
// left behind. The best remaining record may become the active tournament if its row is still
// offered; the others become inactive and wait for their claim.
void TournamentService::MigrateTournamentData() {
    const auto cache = Cache();
    const auto old = _library->Get<OldTournamentData>();
    if (!cache || !old)
        return;
    std::vector<TournamentProgress> legacy = old->Tournaments;
    // Highest points first, because only the first usable record is considered for the active
    // place. With records of 300, 900 and 500 points, the one with 900 gets the chance.
    std::ranges::stable_sort(legacy, std::greater<>(), &TournamentProgress::Points);
    std::vector<TournamentInfo> offered;
    GetTournamentSelectionList(offered);
    bool first = true;
    for (TournamentProgress& record : legacy) {
        if (record.Claimed || !record.Unlocked)
            continue;
        if (std::exchange(first, false)) {
            // Old records are matched by end, theme and reward list together, not by identifier.
            // All three must agree.
            const auto row = std::ranges::find_if(offered, [&](const TournamentInfo& info) {
                return info.ValidUntil.ToUnixTimestamp() == record.TournamentEndsIn && info.Theme == record.Theme &&
                       info.RewardList == record.RewardModuleId;
            });
            if (row != offered.end()) {
                TournamentProgress active = record;
                // The legacy form has no type or price, so both come from the offered row, as does
                // the bonus list.
                active.Type = row->Type;
                active.Cost = row->Cost;
                active.BonusRewardModuleId = row->BonusRewardList;
                cache->ActiveTournament = active;
                // Standings taken from the old file still lack an identifier. Without this step
                // `GetTournamentUserData` would not find them and the opponents would be requested
                // anew.
                if (const auto users = Users())
                    for (TournamentUserListData& list : users->Data)
                        if (list.EndTime == record.TournamentEndsIn && list.RewardListId == record.RewardModuleId &&
                            list.Theme == record.Theme)
                            list.Identifier = record.Identifier;
                continue;
            }
        }
        // A record that only waits for its claim has no entry left to buy, so its price is
        // cleared.
        record.Cost = {};
        cache->InactiveTournaments.push_back(record);
    }
    // Emptied so that the next load does not push the same records into the cache a second time.
    old->Tournaments.clear();
}

// True while a row with this identifier exists and has not ended. The end second itself no longer
// counts, as in `GetTournamentSelectionList`.
bool TournamentService::IsOffered(int identifier) const {
    const int64_t now = ServiceNow();
    return std::ranges::any_of(_library->GetAll<TournamentInfo>(), [&](const auto& row) {
        return row->Identifier == identifier && row->ValidUntil.ToUnixTimestamp() > now;
    });
}

// Copies lists that came inside the offered rows into the cached configs, so they need no separate
// request. A key that already exists has its rows replaced, which keeps one entry per list and
// tournament. It must run after `CleanUpTournamentConfigs` and before anything that asks
// `TournamentHasConfig`.
void TournamentService::CheckTournamentRewardConfigs(const std::vector<TournamentInfo>& offered) {
    const auto configs = _library->Get<ConfigWrapper::TournamentConfigs>();
    if (!configs)
        return;
    for (const TournamentInfo& row : offered) {
        if (row.RewardListConfig) {
            const std::string key = TournamentConfigService::GetUniqueTournamentId(row.RewardList, row.Identifier);
            auto& entries = configs->Data.Rewards;
            const auto found = std::ranges::find(entries, key, &ConfigWrapper::TournamentRewardCacheInfo::RewardId);
            if (found != entries.end())
                found->Rewards = row.RewardListConfig->Rewards;
            else
                entries.push_back({key, row.RewardListConfig->Rewards});
        }
        if (row.BonusRewardListConfig) {
            const std::string key = TournamentConfigService::GetUniqueTournamentId(row.BonusRewardList, row.Identifier);
            auto& entries = configs->Data.BonusRewards;
            const auto found =
                std::ranges::find(entries, key, &ConfigWrapper::TournamentBonusRewardCacheInfo::RewardId);
            if (found != entries.end())
                found->BonusRewards = row.BonusRewardListConfig->BonusRewards;
            else
                entries.push_back({key, row.BonusRewardListConfig->BonusRewards});
        }
    }
}

// Retires the active tournament once it has ended or is no longer offered. The caller must have
// checked that the cache exists, as it is used here without a test.
void TournamentService::CheckActiveTournamentValidation(const std::vector<TournamentInfo>&) {
    const auto cache = Cache();
    TournamentProgress& active = cache->ActiveTournament;
    if (!active.IsValid())
        return;
    const bool running = ServiceNow() < active.TournamentEndsIn && IsOffered(active.Identifier);
    const bool kept = std::ranges::any_of(cache->InactiveTournaments, [&](const TournamentProgress& record) {
        return record.Identifier == active.Identifier;
    });
    // If a record with the same identifier is already inactive, nothing moves, so there are never
    // two copies from here. The active record then stays valid and `VerifyTournaments` drops the
    // inactive copy.
    if (running || kept)
        return;
    cache->InactiveTournaments.push_back(active);
    // Only the two times are zeroed. The identifier and points stay readable, so code must ask
    // `IsValid` rather than look for an empty identifier.
    active.Invalidate();
}

// Brings cache, configs and standings in line with the current offer. Configs come first, then the
// active tournament, then the pruning of the inactive ones, and only then the requests for
// standings, so that none are sent for a record about to be erased.
void TournamentService::VerifyTournaments() {
    std::vector<TournamentInfo> offered;
    GetTournamentSelectionList(offered);
    const auto cache = Cache();
    if (!cache)
        return;
    _config->CleanUpTournamentConfigs();
    CheckTournamentRewardConfigs(offered);
    // A copy from before the check, because the active record may be invalidated or replaced
    // below. The pruning needs it to tell a duplicate of a tournament that stayed active from one
    // that has just been retired.
    const TournamentProgress remembered = cache->ActiveTournament;
    CheckActiveTournamentValidation(offered);
    // With a single offer there is nothing to choose, so it starts by itself; with more, the
    // selection window decides. No users are requested here because the sweep below covers the new
    // record too.
    if (!cache->ActiveTournament.IsValid() && offered.size() == 1)
        ActivateTournament(offered.front(), false);

    const int64_t now = ServiceNow();
    auto& inactive = cache->InactiveTournaments;
    // Runs from the back so that erasing an element does not shift those still to be visited.
    for (auto index = std::ssize(inactive) - 1; index >= 0; --index) {
        const TournamentProgress& record = inactive[index];
        const bool sameAsActive = cache->ActiveTournament.IsValid() && record.Identifier == remembered.Identifier &&
                                  remembered.IsValid() && cache->ActiveTournament.Identifier == remembered.Identifier;
        // Dropped are duplicates of the active tournament, records that were never entered, and
        // claimed ones more than 86,400 seconds past their end. An entered but unclaimed record
        // stays however old it is, so its reward can still be collected.
        if (sameAsActive || !record.Unlocked || (record.Claimed && record.TournamentEndsIn + 86'400 < now))
            inactive.erase(inactive.begin() + index);
    }
    TryCreateUsersForTournaments(GetAllTournaments());
    // Standings are useless once no record can refer to them, so the whole list is emptied.
    if (!cache->ActiveTournament.IsValid() && inactive.empty())
        if (const auto users = Users())
            users->Data.clear();

    // Claims noted earlier are applied after the pruning, so a record marked here survives at
    // least until the next verification. The list is emptied afterwards, so each claim is applied
    // once.
    for (const TournamentSmallData& claim : _alreadyClaimedTournaments)
        if (claim.Identifier == cache->ActiveTournament.Identifier) {
            cache->ActiveTournament.Claimed = true;
            cache->ActiveTournament.AfterClaimBadgeTime = claim.AfterClaimTimer;
        }
    for (auto claim = _alreadyClaimedTournaments.rbegin(); claim != _alreadyClaimedTournaments.rend(); ++claim) {
        const auto found = std::ranges::find(inactive, claim->Identifier, &TournamentProgress::Identifier);
        if (found != inactive.end()) {
            found->Claimed = true;
            found->AfterClaimBadgeTime = claim->AfterClaimTimer;
        }
    }
    _alreadyClaimedTournaments.clear();
}

// Pays for a village level that was finished when no tournament could take its points. If no
// tournament is running, the spins do not suffice or the settings have no value for the action,
// the flag stays set and a later load tries again.
void TournamentService::GiveVillageUnclaimedPoints() {
    const auto stats = _library->Get<GameStats>();
    TournamentProgress* active = GetActiveTournament();
    if (!stats || !stats->HasUnclaimedTournamentPoints || !TournamentProgressExtensions::IsInProgress(active) ||
        !AreTournamentConditionsFulfilled())
        return;
    const TournamentDataSettings& settings = _settings->GetSettings(active->RewardModuleId);
    const auto value =
        std::ranges::find(settings.PointValues, TournamentActionType::VillageLevelUp, &TournamentPointValue::Action);
    if (value == settings.PointValues.end())
        return;
    const bool bonusBar = CheckIfAddOnActiveNew(active);
    if (TournamentProgressExtensions::HasGainedEntry(active, settings.MagicItemsRequired)) {
        active->Points += value->Points;
        stats->TotalTournamentContribution += value->Points;
        if (bonusBar)
            active->BonusPoints += value->Points;
    } else {
        // Below the threshold the level counts as entry items. With 10 required, 8 gathered and 3
        // for the level, the items stop at 10 and the points start at 10 + 3 = 13. Points are set
        // rather than added, as none count before entry.
        active->MagicItems = std::clamp(active->MagicItems + value->MagicItems, 0, settings.MagicItemsRequired);
        if (active->MagicItems >= settings.MagicItemsRequired) {
            const int64_t sum = active->MagicItems + value->MagicItems;
            active->Points = sum;
            stats->TotalTournamentContribution += sum;
            if (bonusBar)
                active->BonusPoints = sum;
        }
    }
    // Cleared even when the level gave only entry items, so one level is never paid twice.
    stats->HasUnclaimedTournamentPoints = false;
}

// Queries.

void TournamentService::GetTournamentSelectionList(std::vector<TournamentInfo>& buffer) const {
    const int64_t now = ServiceNow();
    for (const auto& row : _library->GetAll<TournamentInfo>())
        if (row->ValidUntil.ToUnixTimestamp() > now)
            buffer.push_back(*row);
}

// The active tournament comes first if valid, then the inactive ones in stored order; the claim
// step relies on this to pick the first due. The pointers lead into the cache and must not be kept
// across anything that adds or erases inactive records.
std::vector<TournamentProgress*> TournamentService::GetAllTournaments() const {
    std::vector<TournamentProgress*> all;
    const auto cache = Cache();
    if (!cache)
        return all;
    if (cache->ActiveTournament.IsValid())
        all.push_back(&cache->ActiveTournament);
    for (TournamentProgress& record : cache->InactiveTournaments)
        all.push_back(&record);
    return all;
}

// Null does not just mean that nothing is active: a running tournament whose reward list has not
// arrived gives null as well. With `afterClaim`, a claimed record whose badge time still runs is
// preferred to the active one. An invalidated record fails the end test, since its end is 0.
TournamentProgress* TournamentService::GetActiveTournament(bool afterClaim) const {
    const auto cache = Cache();
    if (!cache)
        return nullptr;
    const int64_t now = ServiceNow();
    if (afterClaim)
        for (TournamentProgress* record : GetAllTournaments())
            if (record->Claimed && record->AfterClaimBadgeTime > now)
                return record;
    TournamentProgress& active = cache->ActiveTournament;
    if (IsOffered(active.Identifier) && _config->TournamentHasConfig(active.RewardModuleId, active.Identifier) &&
        now < active.TournamentEndsIn)
        return &active;
    return nullptr;
}

// The pointer leads into `TournamentUsers` and is lost when a list is added or erased, as
// `OnOpponents` does.
TournamentUserListData* TournamentService::GetTournamentUserData(const TournamentProgress* tournament) const {
    const auto users = Users();
    if (!tournament || !users)
        return nullptr;
    const auto found = std::ranges::find(users->Data, tournament->Identifier, &TournamentUserListData::Identifier);
    return found == users->Data.end() ? nullptr : &*found;
}

bool TournamentService::IsTournamentUsersSet(const TournamentProgress* tournament) const {
    const TournamentUserListData* list = GetTournamentUserData(tournament);
    return list && !list->Users.empty();
}

// Weaker than `IsTournamentUsersSet`: a list without users is enough here.
bool TournamentService::TournamentHasOpponents(const TournamentProgress* tournament) const {
    return GetTournamentUserData(tournament) != nullptr;
}

int TournamentService::GetTournamentRank(const TournamentProgress* tournament) const {
    if (!tournament)
        return 0;
    // A claimed tournament's place is the one that it paid.
    if (tournament->Claimed && tournament->Rank >= 1)
        return tournament->Rank;
    // While unclaimed, the standings win over the stored rank. The stored value serves only if
    // there is no list or the player is not in it.
    if (TournamentUserListData* list = GetTournamentUserData(tournament))
        if (const TournamentUserData* me = list->GetMyData())
            return me->Rank;
    return tournament->Rank;
}

// Searches by the row's place number, not by `Identifier`. Ended rows are found too, because the
// time is not checked.
std::optional<TournamentInfo> TournamentService::GetTournamentInfoById(int tournamentId) const {
    for (const auto& row : _library->GetAll<TournamentInfo>())
        if (row->ID == tournamentId)
            return *row;
    return std::nullopt;
}

// Matches by identifier alone, the active record before the inactive ones. `Claimed` is not looked
// at, so a caller that cares must test it on the result.
bool TournamentService::GetUnclaimedtournament(int identifier, TournamentProgress*& progress) const {
    progress = nullptr;
    const auto cache = Cache();
    if (!cache)
        return false;
    if (cache->ActiveTournament.Identifier == identifier)
        progress = &cache->ActiveTournament;
    else if (const auto found =
                 std::ranges::find(cache->InactiveTournaments, identifier, &TournamentProgress::Identifier);
             found != cache->InactiveTournaments.end())
        progress = &*found;
    return progress != nullptr;
}

// Falls back to 10 entry items while no settings are loaded, so `UpdateTournamentData` does not
// unlock a tournament on an empty table.
int TournamentService::GetTournamentUnlockAmount(int moduleId) const {
    return _settings->Settings.empty() ? 10 : _settings->GetSettings(moduleId).MagicItemsRequired;
}

// The event config's threshold wins over the spin settings' one. It is inclusive: with a threshold
// of 50, the 50th spin opens the tournaments. Missing stats count as 0 spins.
bool TournamentService::AreTournamentConditionsFulfilled() const {
    const auto stats = _library->Get<GameStats>();
    const int64_t spins = stats ? stats->TotalSpins : 0;
    const int64_t unlock =
        _eventConfig->GetUnlockSpins(StringHash("tournament")).value_or(_spinSettings->TournamentsAfter);
    return spins >= unlock;
}

// Only entered tournaments can finish. As `IsInProgress` is false until the clock has heard the
// server, an entered one also counts as finished during that time.
bool TournamentService::TournamentFinished(const TournamentProgress* tournament) const {
    return tournament && tournament->Unlocked && !TournamentProgressExtensions::IsInProgress(tournament);
}

// Actions.

void TournamentService::ActivateTournament(const TournamentInfo& info, bool generateUsers) {
    const auto cache = Cache();
    const auto stats = _library->Get<GameStats>();
    if (!cache || !stats)
        return;
    TournamentProgress record;
    record.TournamentEndsIn = info.ValidUntil.ToUnixTimestamp();
    record.TournamentStarted = info.StartedAt.ToUnixTimestamp();
    record.Theme = info.Theme;
    record.RewardModuleId = info.RewardList;
    record.BonusRewardModuleId = info.BonusRewardList;
    record.Identifier = info.Identifier;
    record.SpinsAtUnlock = stats->TotalSpins;
    record.LastUpdate = record.TournamentStarted;
    record.Type = info.Type;
    record.Cost = info.Cost;
    // The row's first-place setup belongs to the tournament, or the adjuster would always take the second.
    record.Setup = info.Setup;
    cache->ActiveTournament = record;
    _eventQueue->Enqueue("tournament-started", Json::Object({{"Id", record.Identifier},
                                                             {"started", record.TournamentStarted},
                                                             {"validUntil", record.TournamentEndsIn},
                                                             {"theme", ToString(record.Theme)},
                                                             {"rewardTier", record.RewardModuleId}}));
    // `VerifyTournaments` passes false because it requests standings for all records itself;
    // asking here too would send the same request twice.
    if (generateUsers)
        TryCreateUsersForTournaments({&cache->ActiveTournament});
}

// Sends one request for each valid record without standings. If none is missing, validation
// finishes at once; otherwise `OnOpponents` finishes it. The queue is restarted on each call.
void TournamentService::TryCreateUsersForTournaments(const std::vector<TournamentProgress*>& tournaments) {
    _tempEmptyTournaments.clear();
    for (const TournamentProgress* record : tournaments) {
        if (!record->IsValid() || IsTournamentUsersSet(record))
            continue;
        // Queued before sending, because an answer carries no identifier: `OnOpponents` assigns it
        // to the front of the queue. Queue and requests must therefore keep the same order.
        _tempEmptyTournaments.push_back({record->Identifier, record->RewardModuleId});
        _server->Send(Api::TournamentOpponents,
                      ServerRequest<std::optional<std::vector<TournamentUserData>>>("", &ReadOpponents)
                          .OnRequestCompleted(this, &TournamentService::OnOpponents));
    }
    if (_tempEmptyTournaments.empty())
        AllValidated();
}

void TournamentService::AllValidated() {
    // The comparison rank is taken before the flag goes up. `IsTournamentRankChanged` stays false
    // until then, so filling in the standings is not reported as a change of rank.
    UpdateTournamentLastRank();
    _allTournamentsValidated = true;
    // The badge beside the main screen may have been filled before the standings were there.
    _signal->Fire<TournamentProgressedSignal>();
}

// Stores the standings for the tournament at the front of the queue. The entry is removed even
// when the answer is unusable, so the next answer meets its own tournament. One that got nothing
// still has no users and is requested again by the next verification.
void TournamentService::OnOpponents(const std::optional<std::vector<TournamentUserData>>& answer) {
    if (_tempEmptyTournaments.empty())
        return;
    const TempTournamentData pending = _tempEmptyTournaments.front();
    _tempEmptyTournaments.erase(_tempEmptyTournaments.begin());
    const auto users = Users();
    if (answer && !answer->empty() && users) {
        if (answer->size() < OpponentCount)
            Log::Warning("Tournaments: only {} opponents came for tournament {}", answer->size(), pending.Identifier);
        TournamentUserListData list{.Identifier = pending.Identifier};
        list.Users.assign(answer->begin(), answer->begin() + std::min(answer->size(), OpponentCount));
        // Cleared on all users so that exactly one entry is marked below; `GetMyData` without an
        // id returns the first marked one.
        for (TournamentUserData& user : list.Users)
            user.Me = false;
        // Runs before the player is appended, so an added player does not go through the
        // opponents' setup.
        TournamentManipulator::AddOpponentExtraData(list.Users, _settings->GetSettings(pending.RewardListId));
        const auto me = _library->Get<MeUserData>();
        const std::string myId = me ? me->UserId() : std::string();
        // If the player is among the users sent, that entry is marked instead of adding a second
        // one. Without a known id the lookup is skipped and the player is appended.
        if (TournamentUserData* mine = myId.empty() ? nullptr : list.GetMyData(myId))
            mine->Me = true;
        else {
            TournamentUserData player;
            if (me)
                player.UserData = *me;
            player.Me = true;
            // The next free place: after 25 users, numbered from 0, the player gets 25.
            player.Id = static_cast<int>(list.Users.size());
            list.Users.push_back(std::move(player));
        }
        // The old list for this identifier goes first, so that lookups by identifier cannot hit
        // outdated standings.
        std::erase_if(users->Data,
                      [&](const TournamentUserListData& old) { return old.Identifier == list.Identifier; });
        users->Data.push_back(std::move(list));
        // The record is looked up anew because the answer comes later, when pointers from the time
        // of the request may no longer hold. The list is stored before this, as
        // `CreateUsersPoints` is handed only the record.
        for (TournamentProgress* record : GetAllTournaments())
            if (record->Identifier == pending.Identifier) {
                _adjuster->CreateUsersPoints(*record);
                break;
            }
    } else {
        Log::Warning("Tournaments: the opponents of tournament {} did not come; they are asked for at the next load",
                     pending.Identifier);
    }
    // Validation ends when the queue is empty and the answer that emptied it was usable.
    if (_tempEmptyTournaments.empty() && answer && !answer->empty())
        AllValidated();
}

// Turns one game action into entry items or points, depending on whether the threshold has been
// reached. The amount comes from the settings for the action, coins and bet, and is then
// multiplied. An amount below 1 changes nothing and sends no signal.
void TournamentService::RewardAction(TournamentActionType action, bool withSpinBet, int64_t coinAmount,
                                     int multiplier) {
    TournamentProgress* active = GetActiveTournament();
    if (!TournamentProgressExtensions::IsInProgress(active) || !AreTournamentConditionsFulfilled())
        return;
    const auto stats = _library->Get<GameStats>();
    const TournamentDataSettings& settings = _settings->GetSettings(active->RewardModuleId);
    // Actions that do not depend on the bet use 1, which is neutral when the bet serves as a
    // factor.
    const int spinBet = withSpinBet ? _currenciesEvents->GetSpinBetValue(SpinnerType::Regular) : 1;
    bool entered = false;
    if (TournamentProgressExtensions::HasGainedEntry(active, settings.MagicItemsRequired)) {
        const int64_t points =
            _settings->GetPoints(active->RewardModuleId, action, false, coinAmount, spinBet) * multiplier;
        if (points < 1)
            return;
        active->Points += points;
        if (stats)
            stats->TotalTournamentContribution += points;
        // Bonus points grow beside the normal ones only while the bonus bar is active for this
        // tournament; the normal points do not depend on it.
        if (CheckIfAddOnActiveNew(active))
            active->BonusPoints += points;
        UpdateTournamentData(*active);
    } else {
        const int64_t items =
            _settings->GetPoints(active->RewardModuleId, action, true, coinAmount, spinBet) * multiplier;
        if (items < 1)
            return;
        // Added in 64 bits and limited before the cast, so a large multiplier cannot overflow the
        // `int`. Items never exceed the threshold.
        active->MagicItems =
            static_cast<int>(std::clamp<int64_t>(items + active->MagicItems, 0, settings.MagicItemsRequired));
        if (active->MagicItems >= settings.MagicItemsRequired) {
            entered = true;
            // The action that enters starts with its own entry items on top of the whole threshold.
            const int64_t sum = items + active->MagicItems;
            active->Points = sum;
            if (stats)
                stats->TotalTournamentContribution += sum;
            // `UpdateEnergyUsed` passes over a tournament that is not unlocked yet, so the bet of
            // an entering attack or raid is added here.
            if (IsAttackLike(action))
                active->EnergyUsed += spinBet;
            _adjuster->CreateUsersPoints(*active);
            // Replaces the spin count noted at activation: from now on it tells when the player
            // really entered.
            active->SpinsAtUnlock = stats ? stats->TotalSpins : 0;
            if (CheckIfAddOnActiveNew(active))
                active->BonusPoints = sum;
        }
    }
    // Only these actions arm `_realFlow`, which lets the rank animation hold the popups. Entering
    // counts as a change without comparing ranks. Coins and tasks still earn points but do not
    // pass this test.
    if (IsAttackLike(action) || action == TournamentActionType::VillageLevelUp) {
        _realFlow = true;
        int rankIncreased = 0;
        if (entered || IsTournamentRankChanged(rankIncreased))
            _needRankAnimation = true;
    }
    _signal->Fire<TournamentProgressedSignal>();
}

// Coins whose source counts as pay-to-win earn nothing. The others are passed on with their amount
// and without the spin bet.
void TournamentService::CoinsGained(const CoinsGainedSignal& signal) {
    if (!signal.Context.CheckIfSourcePayToWin())
        RewardAction(TournamentActionType::GainedCoins, false, signal.CoinAmount, 1);
}

void TournamentService::SubtaskCompleted() {
    RewardAction(TournamentActionType::UnitUpgrade, false, 0, 1);
}

void TournamentService::UpdateEnergyUsed() {
    // Spins before entry are not counted, and neither are those while no tournament is active.
    if (TournamentProgress* active = GetActiveTournament(); active && active->Unlocked)
        active->EnergyUsed += _currenciesEvents->GetSpinBetValue(SpinnerType::Regular);
}

void TournamentService::UpdateFromSignal() {
    if (TournamentProgress* active = GetActiveTournament())
        UpdateTournamentData(*active);
}

// Brings record and standings in line: entry state, the player's points, the order, then the
// opponents. The player's points must be written before sorting, and the opponents are moved last,
// so that they react to the current standings.
void TournamentService::UpdateTournamentData(TournamentProgress& tournament) {
    const int before = tournament.Rank;
    // Derived afresh from the items each time, so a changed threshold in the settings takes effect
    // here.
    tournament.Unlocked = tournament.MagicItems >= GetTournamentUnlockAmount(tournament.RewardModuleId);
    if (TournamentUserListData* list = GetTournamentUserData(&tournament); list && !list->Users.empty()) {
        TournamentUserData* me = list->GetMyData();
        // Standings without the player cannot be ranked for them, so the opponents and the signal
        // are skipped as well.
        if (!me)
            return;
        me->Points = tournament.Points;
        list->UpdateRank();
    }
    const int64_t now = ServiceNow();
    // Marks the closing stretch. If `NoDroppingSeconds` were 600 and the end 10,000, the flag
    // would be set from 9,401 to 10,000. Nothing here takes it back, and it is set before the
    // adjuster sees the record.
    if (!tournament.NoDropping && now <= tournament.TournamentEndsIn &&
        tournament.TournamentEndsIn - NoDroppingSeconds < now)
        tournament.NoDropping = true;
    _adjuster->NewUpdateOpponentPoints(tournament);
    // This method does not write the rank itself, so the signal goes out only if the adjuster
    // changed it.
    if (tournament.Rank != before)
        _signal->Fire(TournamentSignal{AnimatorState::End});
}

void TournamentService::TryFinalCalculation(TournamentProgress& tournamentProgress) {
    _adjuster->FinalRecalculation(tournamentProgress);
}

// The difference is positive for a climb, since smaller ranks are better: from 12 to 9 gives 3. A
// loss counts only if the last rank was better than 26, so 10 to 12 is a change and 30 to 32 is
// not. A last rank of 0 means there is nothing to compare with.
bool TournamentService::IsTournamentRankChanged(int& rankIncreased) const {
    rankIncreased = 0;
    const TournamentProgress* active = GetActiveTournament();
    if (!active || !active->Unlocked || !_allTournamentsValidated)
        return false;
    // Written before the test for 0, so the value means something only when the method returns
    // true.
    rankIncreased = LastTournamentRank - GetTournamentRank(active);
    if (LastTournamentRank == 0)
        return false;
    if (rankIncreased < 0)
        return LastTournamentRank < 26;
    return rankIncreased != 0;
}

// Sets the rank that later changes are measured against. A claimed tournament whose badge still
// shows goes first; if there is neither that nor an active one, the old value stays.
void TournamentService::UpdateTournamentLastRank() {
    if (const TournamentProgress* tournament = GetActiveTournament(true); tournament)
        LastTournamentRank = GetTournamentRank(tournament);
    else if (const TournamentProgress* active = GetActiveTournament())
        LastTournamentRank = GetTournamentRank(active);
}

// Sends a position only when it differs from the last one sent, so points gained at the same rank
// cause no event. The remembered rank is one value for all tournaments.
void TournamentService::TrySendTelemetry(const TournamentProgress& tournament) {
    if (tournament.Rank == _lastRankForTelemetry)
        return;
    _lastRankForTelemetry = tournament.Rank;
    _eventQueue->Enqueue("tournament-position",
                         Json::Object({{"Id", tournament.Identifier},
                                       {"position", tournament.Rank},
                                       {"points", tournament.Points},
                                       {"energiesUsed", std::to_string(tournament.EnergyUsed)}}));
}

// The after-action check.

bool TournamentService::CheckForTournamentPointAnimation(AutospinCondition& autospinCondition) {
    int rankIncreased = 0;
    if (!IsTournamentRankChanged(rankIncreased))
        return false;
    // Set and announced even if the method then returns false: the badge may animate while the
    // flow goes on to its next step.
    _animateRankAnimation = true;
    _signal->Fire<AnimateTournamentRankSignal>();
    // The badge plays the rank's change. Only after an attack, a raid or a finished chapter, and only on a bare main
    // screen, do the taps and the popups wait for it; a task or coins leave the player free to go on at once.
    if (!std::exchange(_realFlow, false) || !IsScreenEmpty())
        return false;
    _mutex->Acquire("Tournament-Point-Animation", 2);
    autospinCondition = AutospinCondition::MutexLocked;
    return true;
}

// True once per tournament, at the first check that finds a rank of 19 or better. The popup
// history is marked here, before any window opens, so calling this merely to look uses up the
// occasion.
bool TournamentService::CheckTournamentTopRank(const TournamentProgress& tournament) {
    if (tournament.Rank > 19)
        return false;
    const auto entry = _popupHistory->GetOrCreate(PopupHistoryTarget::TournamentTopRanks(tournament.Identifier));
    if (!entry)
        return false;
    using enum PopupShowInfo;
    const PopupShowInfo shown = entry->Information.ShowInfo;
    if (shown == Show || shown == ShowAsRegular || shown == ShowAsNotification)
        return false;
    entry->Information.ShowInfo = Show;
    return true;
}

// Picks the first step that is due, in fixed order: running animations, bonus rewards, claims, the
// active tournament's windows, then the selection. It is no mere query: it marks popups as shown,
// requests missing lists and updates finished tournaments. `record` is the tournament the step
// concerns, if any.
TournamentFlowStep TournamentService::NextTournamentStep(AutospinCondition& autospinCondition,
                                                         TournamentProgress*& record) {
    autospinCondition = AutospinCondition::NormalState;
    record = nullptr;
    // A tutorial that points the way is never covered by the tournament's windows; they follow once it is done.
    if (!AreTournamentConditionsFulfilled() || !Cache() ||
        _orchestrator->IsControllerOpen(UiBlueprintType::AltTutorial))
        return TournamentFlowStep::None;
    if (CheckForTournamentPointAnimation(autospinCondition))
        return TournamentFlowStep::RankAnimation;
    // The check reports through its own condition. A locked mutex means the bar is animating;
    // otherwise the leaderboard is opened instead.
    if (AutospinCondition bar = AutospinCondition::NormalState; CheckForTournamentBonusBarAnimation(bar, true)) {
        autospinCondition = bar;
        record = GetActiveTournament();
        return bar == AutospinCondition::MutexLocked ? TournamentFlowStep::BonusBarAnimation
                                                     : TournamentFlowStep::Leaderboard;
    }
    if (TournamentBonusBarData due; CheckTournamentBonusRewards(due)) {
        record = GetActiveTournament();
        return TournamentFlowStep::BonusRewards;
    }
    for (TournamentProgress* finished : GetAllTournaments()) {
        if (!finished->Unlocked || TournamentProgressExtensions::IsInProgress(finished) || finished->Claimed)
            continue;
        // A claim cannot be shown without its reward list, so the list is requested and the record
        // waits for a later call. Other finished tournaments still get their turn.
        if (!_config->TournamentHasConfig(finished->RewardModuleId, finished->Identifier)) {
            _config->TryFetchTournamentConfigs();
            continue;
        }
        if (TournamentHasOpponents(finished)) {
            UpdateTournamentData(*finished);
            // The final recalculation runs once per tournament for this service object. The claim
            // step can come up again and again until the player claims, and repeating it could
            // move the result.
            if (std::ranges::find(_finalCalculated, finished->Identifier) == _finalCalculated.end()) {
                _finalCalculated.push_back(finished->Identifier);
                TryFinalCalculation(*finished);
            }
        }
        record = finished;
        return TournamentFlowStep::Claim;
    }
    const auto cache = Cache();
    // `GetActiveTournament` also gives null when only the reward list is missing. This case is
    // singled out so that the list is requested; otherwise the tournament would stay hidden.
    if (!GetActiveTournament() && cache->ActiveTournament.IsValid() &&
        !_config->TournamentHasConfig(cache->ActiveTournament.RewardModuleId, cache->ActiveTournament.Identifier))
        _config->TryFetchTournamentConfigs();
    if (TournamentProgress* active = GetActiveTournament(); active && active->Unlocked) {
        record = active;
        // An entered tournament whose leaderboard was never seen shows it first; the top-rank
        // occasion is not used up for this.
        if (!active->LeaderboardSeen)
            return TournamentFlowStep::Leaderboard;
        if (CheckTournamentTopRank(*active)) {
            const auto stats = _library->Get<GameStats>();
            const int spins = stats ? stats->TotalSpins : 0;
            // With 69 to 129 total spins, both included, a top rank opens nothing. The occasion
            // has been marked by then, so it does not return for this tournament.
            if (spins >= 69 && spins <= 129)
                return TournamentFlowStep::None;
            return TournamentFlowStep::Leaderboard;
        }
        record = nullptr;
    } else if (active) {
        // An active tournament not yet entered gets its start window once. The popup history is
        // asked first, then a list held by this service, and either one is enough to suppress it.
        if (const auto entry = _popupHistory->GetOrCreate(PopupHistoryTarget::TournamentStart(active->Identifier))) {
            using enum PopupShowInfo;
            const PopupShowInfo shown = entry->Information.ShowInfo;
            if (shown == Show || shown == ShowAsRegular || shown == ShowAsNotification)
                return TournamentFlowStep::None;
            entry->Information.ShowInfo = Show;
            if (std::ranges::find(_localShownTournamentHype, active->Identifier) != _localShownTournamentHype.end())
                return TournamentFlowStep::None;
            _localShownTournamentHype.push_back(active->Identifier);
            record = active;
            return TournamentFlowStep::Start;
        }
    }
    std::vector<TournamentInfo> offered;
    GetTournamentSelectionList(offered);
    // The selection waits until every offered tournament has its reward list, so that no choice
    // appears without its rewards.
    const bool allConfigured = std::ranges::all_of(offered, [&](const TournamentInfo& row) {
        return _config->TournamentHasConfig(row.RewardList, row.Identifier);
    });
    // With one offer or none there is nothing to choose, and a valid active record means the
    // choice has been made.
    if (!allConfigured || offered.size() <= 1 || cache->ActiveTournament.IsValid())
        return TournamentFlowStep::None;
    return TournamentFlowStep::Selection;
}

// Opens the window of a chosen step and tells whether the step took effect. The two animation
// steps were started while choosing, so they count as handled without a window.
bool TournamentService::OpenWindow(TournamentFlowStep step, TournamentProgress* record) {
    switch (step) {
    case TournamentFlowStep::RankAnimation:
    case TournamentFlowStep::BonusBarAnimation: return true;
    case TournamentFlowStep::BonusRewards: {
        BonusRewardData rewards;
        // The rewards are claimed before the popup opens and handed to it. If nothing could be
        // claimed, no empty popup appears.
        if (!GetAndClaimTournamentBonusRewards(rewards))
            return false;
        _orchestrator->Open<TournamentBonusRewardController>(rewards);
        return true;
    }
    case TournamentFlowStep::Claim:
        if (!record)
            return false;
        _orchestrator->Open<TournamentClaimController>(*record);
        return true;
    case TournamentFlowStep::Leaderboard: _orchestrator->Open<TournamentController>(); return true;
    case TournamentFlowStep::Start: _orchestrator->Open<TournamentLockedController>(); return true;
    case TournamentFlowStep::Selection: _orchestrator->Open<TournamentSelectController>(); return true;
    case TournamentFlowStep::None: return false;
    }
    return false;
}

// Choosing and opening are separate, but the choice already marks popups as shown, so a step from
// `NextTournamentStep` should be passed on to `OpenWindow` and not dropped. The autospin condition
// is set by the choice, even when no window opens.
bool TournamentService::TryShowTournamentFlow(AutospinCondition& autospinCondition) {
    TournamentProgress* record = nullptr;
    const TournamentFlowStep step = NextTournamentStep(autospinCondition, record);
    return OpenWindow(step, record);
}
