/*
 * Keeps a local cache of tournament reward and bonus lists and fetches the ones it lacks.
 * TryFetchTournamentConfigs drops cached entries that nothing refers to, collects the missing
 * lists and sends one request; the answer is stored under keys made of list and identifier.
 * Lookups read that cache and can fall back on defaults loaded by Initialize. The collected needs
 * stay in _configRequestData until the answer comes, where they serve to find and report lists
 * that are still missing. Two flags keep requests from overlapping or repeating until the sync
 * step asks for a reset.
 */
#include "competition/tournament/TournamentConfigService.h"

#include "competition/tournament/TournamentData.h"
#include "competition/tournament/TournamentSignals.h"
#include "data/Library.h"
#include "economy/telemetry/EventQueueEvents.h"
#include "engine/base/Log.h"
#include "engine/di/Container.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "engine/system/Resources.h"
#include "net/requests/IServer.h"
#include "net/sync/SyncSteps.h"
#include "net/telemetry/EventQueue.h"

#include <algorithm>

REGISTER_SERVICE(TournamentConfigService);
// The tournaments of each full sync are asked for again.
REGISTER_SYNC_STEP(200, {.IntoProfile = [](const SyncContext& sync) {
                       sync.Services.Resolve<TournamentConfigService>().ResetTournamentConfigFetching();
                   }});

namespace {

// Anything but an array gives no rewards. An item whose type is not a defined currency is kept and
// read as coins.
std::vector<ConfigWrapper::SimpleReward> ReadItems(const Json& items) {
    std::vector<ConfigWrapper::SimpleReward> rewards;
    if (!items.IsArray())
        return rewards;
    for (const Json& item : items.Items()) {
        auto type = static_cast<CurrencyType>(item["Type"].TryInt(1));
        if (!IsDefined(type))
            type = CurrencyType::Coins;
        rewards.push_back({type, item["Amount"].TryInt()});
    }
    return rewards;
}

// Needs are pairs of list and identifier, while requests and reports name lists only, so two
// tournaments that share list 7 must put it there once.
void AddOnce(std::vector<int>& lists, int list) {
    if (std::ranges::find(lists, list) == lists.end())
        lists.push_back(list);
}

} // namespace

void TournamentConfigService::Initialize() {
    const std::optional<std::string> text = _resources->TryLoad("TournamentDefaultConfig.json");
    if (!text)
        return;
    const std::optional<Json> json = Json::TryParse(*text);
    // Cleared before the content is checked, so an unreadable resource leaves the defaults empty,
    // while an absent one leaves them as they were.
    _defaultRewardConfig.clear();
    _defaultBonusRewardConfig.clear();
    if (!json || !(*json)["Rewards"].IsArray()) {
        Log::Warning("Tournaments: the default reward lists cannot be read");
        return;
    }
    for (const Json& row : (*json)["Rewards"].Items())
        _defaultRewardConfig.push_back({row["RequiredEnergy"].TryInt(), ReadItems(row["Items"])});
    // The bonus part is optional; without it the bonus defaults stay empty and no warning is
    // logged.
    if ((*json)["BonusRewards"].IsArray())
        for (const Json& row : (*json)["BonusRewards"].Items())
            _defaultBonusRewardConfig.push_back({.Tier = row["Tier"].TryInt(),
                                                 .Points = row["Points"].TryLong(),
                                                 .Rewards = ReadItems(row["Rewards"])});
}

// The separator keeps pairs apart that would otherwise join to the same digits: 12 and 3 give
// "12_3", 1 and 23 give "1_23".
std::string TournamentConfigService::GetUniqueTournamentId(int listId, int identifier) {
    return std::to_string(listId) + "_" + std::to_string(identifier);
}

// Appends copies without clearing the buffer, so changes to them do not reach the cache. The
// active tournament comes last, and FillConfigRequest counts on that by walking backwards.
void TournamentConfigService::GetAllTournaments(std::vector<TournamentProgress>& buffer) const {
    const auto cache = _library->Get<TournamentCacheData>();
    if (!cache)
        return;
    buffer.insert(buffer.end(), cache->InactiveTournaments.begin(), cache->InactiveTournaments.end());
    buffer.push_back(cache->ActiveTournament);
}

void TournamentConfigService::GetTournamentSelectionList(std::vector<TournamentInfo>& buffer) const {
    for (const auto& row : _library->GetAll<TournamentInfo>())
        buffer.push_back(*row);
}

// Returns true only with at least one row in the output. A missing cache, an unknown key and an
// empty cached list all count as not found and leave the output empty.
bool TournamentConfigService::GetRewardConfig(int listId, int identifier,
                                              std::vector<ConfigWrapper::TournamentRewardData>& configData) const {
    configData.clear();
    const auto configs = _library->Get<ConfigWrapper::TournamentConfigs>();
    if (!configs)
        return false;
    const std::string key = GetUniqueTournamentId(listId, identifier);
    const auto& entries = configs->Data.Rewards;
    const auto found = std::ranges::find(entries, key, &ConfigWrapper::TournamentRewardCacheInfo::RewardId);
    if (found == entries.end())
        return false;
    configData = found->Rewards;
    return !configData.empty();
}

void TournamentConfigService::GetRewardOrDefault(int listId, int identifier,
                                                 std::vector<ConfigWrapper::TournamentRewardData>& rewards) const {
    // The defaults replace the output as a whole; they can be empty too if Initialize could not
    // read them.
    if (!GetRewardConfig(listId, identifier, rewards))
        rewards = _defaultRewardConfig;
}

bool TournamentConfigService::TournamentHasConfig(int listId, int identifier) const {
    std::vector<ConfigWrapper::TournamentRewardData> rows;
    // Uses the same lookup as the readers, so an entry they would reject as empty also counts as
    // missing here and is asked for again.
    return GetRewardConfig(listId, identifier, rows);
}

bool TournamentConfigService::GetBonusRewardConfig(int listId, int identifier,
                                                   std::vector<ConfigWrapper::TournamentBonusData>& configData) const {
    configData.clear();
    const auto configs = _library->Get<ConfigWrapper::TournamentConfigs>();
    if (!configs)
        return false;
    const std::string key = GetUniqueTournamentId(listId, identifier);
    const auto& entries = configs->Data.BonusRewards;
    const auto found = std::ranges::find(entries, key, &ConfigWrapper::TournamentBonusRewardCacheInfo::RewardId);
    if (found == entries.end())
        return false;
    configData = found->BonusRewards;
    return !configData.empty();
}

bool TournamentConfigService::TournamentHasBonusConfig(int listId, int identifier) const {
    std::vector<ConfigWrapper::TournamentBonusData> rows;
    return GetBonusRewardConfig(listId, identifier, rows);
}

bool TournamentConfigService::GetBonusRewardOrDefault(int listId, int identifier,
                                                      std::vector<ConfigWrapper::TournamentBonusData>& rewards) const {
    rewards.clear();
    // A list of -1 stands for no bonus at all and does not get the defaults. For other lists the
    // result is true even if the defaults are empty.
    if (listId == -1)
        return false;
    if (!GetBonusRewardConfig(listId, identifier, rewards))
        rewards = _defaultBonusRewardConfig;
    return true;
}

void TournamentConfigService::CleanUpTournamentConfigs() {
    const auto configs = _library->Get<ConfigWrapper::TournamentConfigs>();
    // Without the tournament cache, the player's own tournaments would be absent from the keys
    // below and their entries would be erased.
    if (!configs || !_library->Get<TournamentCacheData>())
        return;
    std::vector<TournamentProgress> tournaments;
    GetAllTournaments(tournaments);
    std::vector<TournamentInfo> rows;
    GetTournamentSelectionList(rows);
    // The keys to keep come from the same two sources that FillConfigRequest and
    // OnRequestCompleted use. A source added there but not here would have its entries dropped at
    // the next clean-up.
    std::vector<std::string> rewardKeys, bonusKeys;
    for (const TournamentProgress& tournament : tournaments) {
        rewardKeys.push_back(GetUniqueTournamentId(tournament.RewardModuleId, tournament.Identifier));
        bonusKeys.push_back(GetUniqueTournamentId(tournament.BonusRewardModuleId, tournament.Identifier));
    }
    for (const TournamentInfo& row : rows) {
        rewardKeys.push_back(GetUniqueTournamentId(row.RewardList, row.Identifier));
        bonusKeys.push_back(GetUniqueTournamentId(row.BonusRewardList, row.Identifier));
    }
    std::erase_if(configs->Data.Rewards,
                  [&](const auto& entry) { return std::ranges::find(rewardKeys, entry.RewardId) == rewardKeys.end(); });
    std::erase_if(configs->Data.BonusRewards,
                  [&](const auto& entry) { return std::ranges::find(bonusKeys, entry.RewardId) == bonusKeys.end(); });
}

bool TournamentConfigService::NeedsList(const std::vector<RewardConfig>& pending, int list, int identifier,
                                        bool bonus) const {
    // Skips tournaments without a list and pairs already noted. Pairs are compared whole, so the
    // same list under another identifier is still noted and later checked for itself.
    if (list == -1 || std::ranges::find(pending, RewardConfig{list, identifier}) != pending.end())
        return false;
    return bonus ? !TournamentHasBonusConfig(list, identifier) : !TournamentHasConfig(list, identifier);
}

void TournamentConfigService::FillConfigRequest() {
    // Starts from an empty request, so needs from an earlier fetch are not reported again.
    _configRequestData = {};
    auto& rewards = _configRequestData.RewardLists;
    auto& bonus = _configRequestData.BonusRewardLists;
    std::vector<TournamentProgress> tournaments;
    GetAllTournaments(tournaments);
    // Backwards, so the active tournament's lists are noted first and lead the request.
    for (auto it = tournaments.rbegin(); it != tournaments.rend(); ++it) {
        if (NeedsList(rewards, it->RewardModuleId, it->Identifier, false))
            rewards.push_back({it->RewardModuleId, it->Identifier});
        if (NeedsList(bonus, it->BonusRewardModuleId, it->Identifier, true))
            bonus.push_back({it->BonusRewardModuleId, it->Identifier});
    }
    std::vector<TournamentInfo> rows;
    GetTournamentSelectionList(rows);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (NeedsList(rewards, it->RewardList, it->Identifier, false))
            rewards.push_back({it->RewardList, it->Identifier});
        if (NeedsList(bonus, it->BonusRewardList, it->Identifier, true))
            bonus.push_back({it->BonusRewardList, it->Identifier});
    }
}

void TournamentConfigService::TryFetchTournamentConfigs() {
    // A second request during a running one would replace _configRequestData, against which the
    // pending answer is checked.
    if (_tournamentConfigFetchInProgress || _tournamenConfigFetched)
        return;
    // Set before anything is sent and left set on failure, so neither an error nor a fetch with
    // nothing missing leads to another try until the flag is reset.
    _tournamenConfigFetched = true;
    CleanUpTournamentConfigs();
    FillConfigRequest();
    // With nothing missing no request is sent, and TournamentConfigLoadedSignal is not fired
    // either.
    if (!_configRequestData.RewardLists.empty() || !_configRequestData.BonusRewardLists.empty())
        SendRequest();
}

void TournamentConfigService::SendRequest() {
    // Set before Send, so that a handler clearing the flag always does so afterwards.
    _tournamentConfigFetchInProgress = true;
    ConfigWrapper::TournamentConfigRequest body;
    for (const RewardConfig& need : _configRequestData.RewardLists)
        AddOnce(body.RewardLists, need.RewardId);
    for (const RewardConfig& need : _configRequestData.BonusRewardLists)
        AddOnce(body.BonusRewardLists, need.RewardId);
    _server->Send(Api::TournamentConfig, UploadAndDownloadObjectRequest<ConfigWrapper::TournamentConfigResult>(body)
                                             .OnRequestCompleted(this, &TournamentConfigService::OnRequestCompleted)
                                             .OnRequestError(this, &TournamentConfigService::OnRequestError));
}

void TournamentConfigService::StoreAnswered(const ConfigWrapper::TournamentConfigData& answer, int rewardList,
                                            int bonusList, int identifier) {
    // Dereferenced without a check: the caller has to make sure that the cache exists, as
    // OnRequestCompleted does.
    auto& cache = _library->Get<ConfigWrapper::TournamentConfigs>()->Data;
    const auto reward = std::ranges::find(answer.Rewards, rewardList, &ConfigWrapper::TournamentRewardInfo::RewardList);
    // The answer is by list, the cache by list and identifier, so one answered list 7 can fill
    // both "7_1" and "7_2". An existing entry is kept, and an empty list is not stored, so that it
    // still counts as missing.
    if (const std::string key = GetUniqueTournamentId(rewardList, identifier);
        reward != answer.Rewards.end() && !reward->Rewards.empty() &&
        std::ranges::find(cache.Rewards, key, &ConfigWrapper::TournamentRewardCacheInfo::RewardId) ==
            cache.Rewards.end())
        cache.Rewards.push_back({key, reward->Rewards});
    const auto bonus =
        std::ranges::find(answer.BonusRewards, bonusList, &ConfigWrapper::TournamentBonusRewardInfo::BonusRewardList);
    if (const std::string key = GetUniqueTournamentId(bonusList, identifier);
        bonus != answer.BonusRewards.end() && !bonus->BonusRewards.empty() &&
        std::ranges::find(cache.BonusRewards, key, &ConfigWrapper::TournamentBonusRewardCacheInfo::RewardId) ==
            cache.BonusRewards.end())
        cache.BonusRewards.push_back({key, bonus->BonusRewards});
}

void TournamentConfigService::OnRequestCompleted(const ConfigWrapper::TournamentConfigResult& result) {
    // A refused request reports every list asked for, yet still ends through Finish, so listeners
    // get their signal and can go on with the defaults.
    if (!result.Success) {
        std::vector<int> rewards, bonus;
        for (const RewardConfig& need : _configRequestData.RewardLists)
            AddOnce(rewards, need.RewardId);
        for (const RewardConfig& need : _configRequestData.BonusRewardLists)
            AddOnce(bonus, need.RewardId);
        ReportFailure(std::move(rewards), std::move(bonus), result.Message);
        Finish();
        return;
    }
    // If either cache is gone, nothing is stored or reported, but the fetch still finishes.
    if (_library->Get<ConfigWrapper::TournamentConfigs>() && _library->Get<TournamentCacheData>()) {
        std::vector<TournamentProgress> tournaments;
        GetAllTournaments(tournaments);
        for (const TournamentProgress& tournament : tournaments)
            StoreAnswered(result.Result, tournament.RewardModuleId, tournament.BonusRewardModuleId,
                          tournament.Identifier);
        std::vector<TournamentInfo> rows;
        GetTournamentSelectionList(rows);
        for (const TournamentInfo& row : rows)
            StoreAnswered(result.Result, row.RewardList, row.BonusRewardList, row.Identifier);
        // Checked only after storing, against the pairs noted before the request: what the cache
        // still lacks was left out of the answer or came back empty. The report then carries no
        // message.
        std::vector<int> missingRewards, missingBonus;
        for (const RewardConfig& need : _configRequestData.RewardLists)
            if (!TournamentHasConfig(need.RewardId, need.Identifier))
                AddOnce(missingRewards, need.RewardId);
        for (const RewardConfig& need : _configRequestData.BonusRewardLists)
            if (!TournamentHasBonusConfig(need.RewardId, need.Identifier))
                AddOnce(missingBonus, need.RewardId);
        if (!missingRewards.empty() || !missingBonus.empty())
            ReportFailure(std::move(missingRewards), std::move(missingBonus), "");
    }
    Finish();
}

void TournamentConfigService::OnRequestError(const RequestError& error) {
    std::vector<int> rewards, bonus;
    for (const RewardConfig& need : _configRequestData.RewardLists)
        AddOnce(rewards, need.RewardId);
    for (const RewardConfig& need : _configRequestData.BonusRewardLists)
        AddOnce(bonus, need.RewardId);
    ReportFailure(std::move(rewards), std::move(bonus), error.Message);
    // Only the running flag is cleared. Unlike a refused request, an error does not go through
    // Finish, so no signal is fired.
    _tournamentConfigFetchInProgress = false;
}

void TournamentConfigService::ReportFailure(std::vector<int> rewardLists, std::vector<int> bonusLists,
                                            std::string message) {
    const EventQueueEvents::TournamentConfigFail fail{std::move(rewardLists), std::move(bonusLists),
                                                      std::move(message)};
    _eventQueue->Enqueue("tournament-failed-to-start", ToJson(fail).ToText());
}

void TournamentConfigService::Finish() {
    // Cleared before the signal, so a listener that starts a fetch is not turned away by this
    // flag.
    _tournamentConfigFetchInProgress = false;
    _signal->Fire<TournamentConfigLoadedSignal>();
}
