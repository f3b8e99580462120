/*
 * Keeps the player's team tournaments in step with the server and decides what to show of them.
 * Announcements lie in the team cache; ValidateTournaments pairs them with saved states and with
 * rows of standings and rewards, and pushes and full syncs refresh the points. GetActiveTournament
 * picks the one tournament that counts now, and points, badges and popups build on it. Tick pings
 * the server and notices an end; TryShowTeamTournament opens the claim, and ClaimTournament pays,
 * marks, saves and signals. Returned pointers lead into vectors of the cache and config, so they
 * hold only until those change or are reloaded.
 */
#include "social/teams/tournament/TeamTournamentService.h"

#include "core/collections/StringHash.h"
#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/SyncSignals.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/IChests.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/rewards/TournamentRewardRows.h"
#include "economy/telemetry/EventQueueEvents.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/system/IClock.h"
#include "events/core/EventConfigService.h"
#include "events/core/EventService.h"
#include "net/profile/DataLoader.h"
#include "net/signals/TeamHubSignals.h"
#include "net/telemetry/EventQueue.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "shell/history/PopupHistoryService.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/settings/SpinSettings.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsService.h"
#include "social/teams/tournament/TeamTournamentBadgeView.h"
#include "social/teams/tournament/TeamTournamentControllers.h"
#include "social/teams/tournament/TeamTournamentSettings.h"
#include "ui/localization/Localization.h"
#include "ui/windows/CurrentScreenType.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

REGISTER_SERVICE(TeamTournamentService);

namespace {

// Claims, pings and the notice of an end are held back while the player is in another section.
constexpr int TournamentSection = 3;

/// Highest first; equal points keep their order.
std::vector<TeamTournamentOpponentData> Ranked(std::vector<TeamTournamentOpponentData> teams) {
    std::ranges::stable_sort(teams, std::greater<>(), &TeamTournamentOpponentData::Points);
    return teams;
}

} // namespace

// The standings are refreshed once right away, but Tick stays idle until a validation has run
// through, which LoadCompletedSignal starts.
void TeamTournamentService::Initialize() {
    _signal->Subscribe<OnTeamTournamentDataUpdateSignal>(this, &TeamTournamentService::OnUpdateTournamentTeams);
    _signal->Subscribe<LoadCompletedSignal>(this, [this] { ValidateTournaments(); });
    _signal->Subscribe<ServerSyncCompletedSignal>(this, &TeamTournamentService::OnServerSync);
    UpdateTournamentTeams();
}

std::shared_ptr<TeamCacheData> TeamTournamentService::Cache() const {
    return _library->Get<TeamCacheData>();
}

std::shared_ptr<TeamTournamentConfig> TeamTournamentService::Config() const {
    return _library->Get<TeamTournamentConfig>();
}

int64_t TeamTournamentService::NowSeconds() const {
    return ServerTime::Now().ToUnixTimestamp();
}

// Validation.

void TeamTournamentService::ValidateTournaments() {
    // The order of the steps matters: states and rows are made first, then a remembered claim is
    // applied, then old states are dropped, and last the player's own team is added to the rows.
    // The clean-up has to see the claim, since Claimed shortens a state's life.
    const auto cache = Cache();
    const auto config = Config();
    if (!cache || !config)
        return;
    const bool inTeam = _teams->HasTeam();
    const int64_t now = NowSeconds();
    for (const TeamTournamentInfo& info : cache->TournamentInfos) {
        // An ended tournament gets no new state or row. A state it already has lives on until the
        // clean-up below, so that its reward can still be claimed.
        if (info.ValidUntil <= now)
            continue;
        if (TeamTournamentData* state = GetTournamentAdditionalData(info)) {
            // Activation is switched on here but not off. Leaving the team is recorded as
            // Terminated further down, so joining a team again does not bring the tournament back.
            if (!state->Activated)
                state->Activated = inTeam;
        } else {
            cache->Tournaments.push_back(
                {.Id = info.Id, .ValidFrom = info.ValidFrom, .ValidUntil = info.ValidUntil, .Activated = inTeam});
        }
        TryAddTournamentConfigsCache(info);
    }
    // A claim made in this run may be newer than the state that was just loaded. Writing it over
    // that state keeps the reward from being offered again; from then on the state itself carries
    // the claim.
    if (_alreadyClaimedTournament) {
        if (TeamTournamentData* claimed = GetTeamTournamentDataById(_alreadyClaimedTournament->Identifier)) {
            claimed->Claimed = true;
            claimed->AfterClaimBadgeTime = _alreadyClaimedTournament->AfterClaimTimer;
        }
        _alreadyClaimedTournament.reset();
    }
    // Runs backwards, so that an erase shifts just the entries already visited.
    for (auto index = std::ssize(cache->Tournaments) - 1; index >= 0; --index) {
        TeamTournamentData& state = cache->Tournaments[index];
        // A state matters until the tournament ends or its badge after the claim goes, whichever
        // is later. A claimed state with ValidUntil 1000 and AfterClaimBadgeTime 5000 goes once
        // now is 5001; an unclaimed, unterminated one with ValidUntil 1000 stays until now has
        // passed 1000 + KeepSeconds.
        const int64_t last = std::max(state.ValidUntil, state.AfterClaimBadgeTime);
        // Compared so that the largest saved end cannot overflow.
        if (last < now - KeepSeconds || ((state.Claimed || state.Terminated) && last < now)) {
            // Must come before the erase: state refers into the vector, so its Id can't be read
            // afterwards.
            RemoveConfigs(state.Id);
            cache->Tournaments.erase(cache->Tournaments.begin() + index);
        } else if (state.Activated && !inTeam) {
            state.Terminated = true;
        }
    }
    // GetTournamentRank looks for the player's team in the row, and the server's list that was
    // just copied in may lack it. Rows without opponents stay empty, or TournamentHasOpponents
    // would take the player's team alone for standings.
    if (const auto& team = cache->MyTeamData; team && cache->IsInTeam()) {
        for (const TeamTournamentInfo& info : cache->TournamentInfos) {
            const TeamTournamentData* state = GetTournamentAdditionalData(info);
            TeamTournamentConfigData* row = GetTournamentConfig(info.Id);
            if (!state || !state->Activated || state->Terminated || !row || row->Opponents.empty())
                continue;
            if (std::ranges::none_of(row->Opponents, [&](const auto& entry) { return entry.Id == team->TeamId; }))
                row->Opponents.push_back(
                    {.Id = team->TeamId, .Name = team->Name, .Badge = team->BadgeId, .Points = info.CurrentPoints});
        }
    }
    // Reached only when both cache and config were there; until then Tick does no work.
    _initialized = true;
}

void TeamTournamentService::TryAddTournamentConfigsCache(const TeamTournamentInfo& info) {
    const auto config = Config();
    if (!config)
        return;
    // There is one row per id. An announcement with an empty list does not wipe what is known, and
    // rewards and opponents are judged separately, so one can be renewed while the other stays.
    TeamTournamentConfigData* row = GetTournamentConfig(info.Id);
    if (!row) {
        config->Tournaments.push_back(
            {.Identifier = info.Id, .Opponents = info.Opponents, .Rewards = info.RewardListConfig.Rewards});
        return;
    }
    if (!info.RewardListConfig.Rewards.empty())
        row->Rewards = info.RewardListConfig.Rewards;
    if (!info.Opponents.empty())
        row->Opponents = info.Opponents;
}

void TeamTournamentService::RemoveConfigs(int64_t id) {
    if (const auto config = Config())
        std::erase_if(config->Tournaments, [&](const TeamTournamentConfigData& row) { return row.Identifier == id; });
}

// Queries.

TeamTournamentData* TeamTournamentService::GetActiveTournament(bool activating) const {
    // With activating false this finds the running tournament in which the player takes part. With
    // true it finds one that still waits for activation, and the spin condition is not asked.
    if (!activating && !AreConditionsFulfilled())
        return nullptr;
    const auto cache = Cache();
    if (!cache)
        return nullptr;
    // Pointers are sorted, so the cache keeps its own order. The earliest end comes first: of two
    // tournaments that end at 2000 and 3000, the first is returned until 2000 and the second from
    // then on.
    std::vector<const TeamTournamentInfo*> infos;
    for (const TeamTournamentInfo& info : cache->TournamentInfos)
        infos.push_back(&info);
    std::ranges::stable_sort(infos, {}, &TeamTournamentInfo::ValidUntil);
    const int64_t now = NowSeconds();
    for (const TeamTournamentInfo* info : infos) {
        if (now >= info->ValidUntil)
            continue;
        TeamTournamentData* state = GetTournamentAdditionalData(*info);
        // Comparing Activated with activating serves both modes: the search for a running
        // tournament drops the inactive ones, the search for a waiting one drops the active ones.
        // A tournament without reward rows is passed over in both.
        if (!state || !TournamentHasConfig(info->Id) || state->Activated == activating || state->Terminated ||
            state->Claimed)
            continue;
        return state;
    }
    return nullptr;
}

bool TeamTournamentService::AreConditionsFulfilled() const {
    const auto stats = _library->Get<GameStats>();
    // Missing stats count as 0 spins. The event config's threshold comes first, and
    // TournamentsAfter is used when it has none.
    const int64_t spins = stats ? stats->TotalSpins : 0;
    const int64_t unlock =
        _eventConfig->GetUnlockSpins(StringHash("team_tournament")).value_or(_spinSettings->TournamentsAfter);
    return spins >= unlock;
}

bool TeamTournamentService::IsTeamTournamentUnlocked(const TeamTournamentData* tournament, int64_t& chipsNeed) const {
    const int64_t unlock = _settings->Settings.UnlockAmount;
    if (!tournament) {
        chipsNeed = unlock;
        return true;
    }
    // Falls below zero once the player is past the goal: with 100 to unlock and 130 spent it is
    // -30, and the result is true.
    chipsNeed = unlock - tournament->MyChips;
    return tournament->MyChips >= unlock;
}

TeamTournamentData* TeamTournamentService::GetTeamTournamentDataById(int64_t id) const {
    const auto cache = Cache();
    if (!cache)
        return nullptr;
    // Matches by id alone, whereas GetTournamentAdditionalData also compares the dates. The
    // pointer leads into the vector, so a push_back or erase there ends its use.
    const auto found = std::ranges::find(cache->Tournaments, id, &TeamTournamentData::Id);
    return found == cache->Tournaments.end() ? nullptr : &*found;
}

TeamTournamentData* TeamTournamentService::GetTournamentAdditionalData(const TeamTournamentInfo& info) const {
    const auto cache = Cache();
    if (!cache)
        return nullptr;
    const auto found = std::ranges::find_if(cache->Tournaments,
                                            [&](const TeamTournamentData& state) { return state.BelongsTo(info); });
    return found == cache->Tournaments.end() ? nullptr : &*found;
}

TeamTournamentConfigData* TeamTournamentService::GetTournamentConfig(int64_t id) const {
    const auto config = Config();
    if (!config)
        return nullptr;
    // The row is returned for changing in place; validation, activation and the point updates
    // write through this pointer.
    const auto found = std::ranges::find(config->Tournaments, id, &TeamTournamentConfigData::Identifier);
    return found == config->Tournaments.end() ? nullptr : &*found;
}

bool TeamTournamentService::GetTournamentOpponents(int64_t id, std::vector<TeamTournamentOpponentData>& list) const {
    const TeamTournamentConfigData* row = GetTournamentConfig(id);
    // The caller gets a copy, which GetTournamentRank can sort without touching the stored order.
    // An unknown id empties the list and gives false.
    list = row ? row->Opponents : std::vector<TeamTournamentOpponentData>{};
    return !list.empty();
}

bool TeamTournamentService::GetRewardConfig(int64_t id, std::vector<ConfigWrapper::TournamentRewardData>& list) const {
    const TeamTournamentConfigData* row = GetTournamentConfig(id);
    list = row ? row->Rewards : std::vector<ConfigWrapper::TournamentRewardData>{};
    return !list.empty();
}

bool TeamTournamentService::TournamentHasConfig(int64_t id) const {
    // Looks at the reward rows alone; the standings have a check of their own below.
    const TeamTournamentConfigData* row = GetTournamentConfig(id);
    return row && !row->Rewards.empty();
}

bool TeamTournamentService::TournamentHasOpponents(int64_t id) const {
    const TeamTournamentConfigData* row = GetTournamentConfig(id);
    return row && !row->Opponents.empty();
}

int TeamTournamentService::GetTournamentRank(const TeamTournamentData* tournament) const {
    const auto cache = Cache();
    // -1 stands for no team data and 0 for no tournament or no standings. Real places begin at 1.
    if (!cache || !cache->MyTeamData)
        return -1;
    std::vector<TeamTournamentOpponentData> teams;
    if (!tournament || !GetTournamentOpponents(tournament->Id, teams))
        return 0;
    const std::vector<TeamTournamentOpponentData> ranked = Ranked(std::move(teams));
    // With points 90, 70 and 40 and the player's team at 70, the index is 1 and the place 2. A
    // team missing from the list counts as last, here 3.
    const auto own = std::ranges::find(ranked, cache->MyTeamData->TeamId, &TeamTournamentOpponentData::Id);
    return static_cast<int>(own == ranked.end() ? ranked.size() : own - ranked.begin() + 1);
}

const TeamTournamentOpponentData* TeamTournamentService::GetMyTeamTournamentData(int64_t id) const {
    const TeamTournamentConfigData* row = GetTournamentConfig(id);
    if (!row)
        return nullptr;
    const int64_t own = _teams->GetMyTeamId();
    const auto found = std::ranges::find(row->Opponents, own, &TeamTournamentOpponentData::Id);
    return found == row->Opponents.end() ? nullptr : &*found;
}

int TeamTournamentService::GetTournamentExpectedPosition(int64_t id, int64_t currentPoints,
                                                         int64_t& maxRequiredPoints) const {
    // Set before the lookup, so that the caller reads 0 when there are no reward rows.
    maxRequiredPoints = 0;
    std::vector<ConfigWrapper::TournamentRewardData> rows;
    if (!GetRewardConfig(id, rows))
        return -1;
    // With the highest requirement first, the first row within reach is the expected place. For
    // requirements of 1000, 500 and 100, 600 points give place 2; 50 points reach none of them and
    // give the last place, 3. maxRequiredPoints is 1000 in both cases.
    std::ranges::stable_sort(rows, std::greater<>(), &ConfigWrapper::TournamentRewardData::RequiredEnergy);
    maxRequiredPoints = rows.front().RequiredEnergy;
    const auto reached =
        std::ranges::find_if(rows, [&](const auto& row) { return row.RequiredEnergy <= currentPoints; });
    return static_cast<int>(reached == rows.end() ? rows.size() : reached - rows.begin() + 1);
}

TournamentReward TeamTournamentService::GetTournamentReward(const TeamTournamentData* tournament, int rank) const {
    std::vector<ConfigWrapper::TournamentRewardData> rows;
    // Place 1 reads row 0. A place beyond the table, such as 4 with three rows, gets the empty
    // reward.
    const auto index = static_cast<size_t>(std::max(rank - 1, 0));
    if (!tournament || !GetRewardConfig(tournament->Id, rows) || index >= rows.size())
        return TournamentReward::Empty();
    TournamentReward reward;
    for (const ConfigWrapper::SimpleReward& item : rows[index].Items) {
        // The type is read from the adjusted currency, not from the configured item. Amounts are
        // assigned and not summed, so of two items of the same kind the later one counts.
        const PlayerCurrency adjusted = _adjustment->GetAdjustedCoefTypeCoins(item, CoinCoefType::Tournament, true, -1);
        switch (adjusted.Type) {
        case CurrencyType::Coins: reward.Coins = adjusted.Count; break;
        case CurrencyType::Energy: reward.Energy = static_cast<int>(adjusted.Count); break;
        case CurrencyType::ChestBronze: reward.Chest = ChestType::BRONZE; break;
        case CurrencyType::ChestSilver: reward.Chest = ChestType::SILVER; break;
        case CurrencyType::ChestGold: reward.Chest = ChestType::GOLD; break;
        case CurrencyType::VipExperience: reward.Experience = adjusted.Count; break;
        case CurrencyType::ToolBoxRegular:
        case CurrencyType::ToolBoxSpecial:
            // Both toolbox types end in one field, and they count only while a Building event is
            // active. Otherwise the reward neither shows nor pays them.
            if (_events->IsEventActive(TlEventType::Building))
                reward.Toolbox = adjusted.Count;
            break;
        case CurrencyType::TeamToken: reward.TeamToken = adjusted.Count; break;
        default: break;
        }
    }
    return reward;
}

std::vector<TournamentRewardItemViewData> TeamTournamentService::CreateRewardList(const TournamentReward& reward,
                                                                                  bool fillWithEmpty) {
    // An empty reward gives no rows at all, even with fillWithEmpty set, so the caller gets no
    // list of blanks.
    if (reward == TournamentReward::Empty())
        return {};
    using enum TournamentRewardKind;
    namespace Texts = TournamentRewardTexts;
    // Coins are whole in their unit here: "13M".
    constexpr auto wholeShort = [](int64_t amount) {
        return NumberExtensions::RoundShortForm(amount, NumberExtensions::Suffixes::Localized(), 0);
    };
    return TournamentRewardRows(reward, {.Rows = {{Coins, wholeShort},
                                                  {TeamToken, Texts::Grouped},
                                                  {Energy, Texts::Grouped},
                                                  {Chest, Texts::None},
                                                  {Experience, Texts::Grouped},
                                                  {Toolbox, Texts::TimesGrouped}},
                                         .Missing = fillWithEmpty ? TournamentRewardLayout::Unpaid::Hidden
                                                                  : TournamentRewardLayout::Unpaid::Left});
}

TimeSpan TeamTournamentService::GetTournamentTimeLeft(const TeamTournamentData* tournament) const {
    // No tournament or no end date gives a zero span. After the end the difference is negative, so
    // a caller must not take the result for a length of time without a check.
    if (!tournament || tournament->ValidUntil <= 0)
        return {};
    return DateTime::FromUnixTimestamp(tournament->ValidUntil) - ServerTime::Now();
}

TimeSpan TeamTournamentService::GetActiveTournamentTimeLeft() const {
    return GetTournamentTimeLeft(GetActiveTournament(false));
}

TeamTournamentData* TeamTournamentService::GetAfterClaimTournament() const {
    const auto cache = Cache();
    if (!cache || !AreConditionsFulfilled())
        return nullptr;
    // GetActiveTournament skips claimed tournaments, so the badge that stays for a while after the
    // claim is found here, by its own end time.
    const int64_t now = NowSeconds();
    for (TeamTournamentData& state : cache->Tournaments)
        if (state.Claimed && now < state.AfterClaimBadgeTime)
            return &state;
    return nullptr;
}

// Points.

void TeamTournamentService::IncreaseTournamentPoints(int64_t num) {
    TeamTournamentData* running = GetActiveTournament(false);
    const auto stats = _library->Get<GameStats>();
    if (!running || !stats)
        return;
    // The two totals use different units: stats count points and MyChips counts tokens. With a
    // ChipPointValue of 5, 3 tokens add 15 to the stats and 3 to MyChips.
    stats->TotalTeamTournamentContribution += num * _settings->Settings.ChipPointValue;
    running->MyChips += num;
}

void TeamTournamentService::IncreaseTournamentPointsInServer(int64_t batch) {
    // Changes nothing on the device, which is left to IncreaseTournamentPoints. The server is told
    // points, so the tokens are converted here too.
    if (const TeamTournamentData* running = GetActiveTournament(false))
        _connection->EarnTeamTournamentPoints(
            {.TournamentId = running->Id, .DeltaPoints = batch * _settings->Settings.ChipPointValue});
}

void TeamTournamentService::TryPingTournament() {
    if (!_teams->HasTeam())
        return;
    // Uses the same call as earning but names just the tournament and sets no DeltaPoints.
    if (const TeamTournamentData* running = GetActiveTournament(false))
        _connection->EarnTeamTournamentPoints({.TournamentId = running->Id});
}

void TeamTournamentService::TryActivateTournament(int64_t currentPoints,
                                                  std::vector<TeamTournamentOpponentData> teams) {
    const auto cache = Cache();
    if (!cache || !cache->IsInTeam())
        return;
    // Has to be looked up before Activated is set, because after that GetActiveTournament(true) no
    // longer finds it.
    TeamTournamentData* waiting = GetActiveTournament(true);
    if (!waiting)
        return;
    const TeamsData& team = *cache->MyTeamData;
    // The player's team needs an entry of its own, or GetTournamentRank would place it last
    // whatever its points.
    if (std::ranges::none_of(teams, [&](const auto& entry) { return entry.Id == team.TeamId; }))
        teams.push_back({.Id = team.TeamId, .Name = team.Name, .Badge = team.BadgeId, .Points = currentPoints});
    waiting->Activated = true;
    if (TeamTournamentConfigData* row = GetTournamentConfig(waiting->Id))
        row->Opponents = std::move(teams);
}

void TeamTournamentService::TryTerminateActiveTournament() {
    // From here on GetActiveTournament passes over it and TryOpenTournamentClaim refuses it, so
    // leaving the team gives up the reward.
    if (TeamTournamentData* running = GetActiveTournament(false))
        running->Terminated = true;
}

// Standings.

void TeamTournamentService::OnServerSync(const ServerSyncCompletedSignal& signal) {
    if (signal.Type == SyncType::Full)
        UpdateTournamentTeams();
}

void TeamTournamentService::UpdateTournamentTeams() {
    const auto cache = Cache();
    const int64_t own = _teams->GetMyTeamId();
    // A team id of -1 means that the player has no team.
    if (!cache || own == -1)
        return;
    for (const TeamTournamentInfo& info : cache->TournamentInfos) {
        TeamTournamentConfigData* row = GetTournamentConfig(info.Id);
        if (!row || row->Opponents.empty())
            continue;
        // Only the points of teams already in the row are renewed; no team is added or removed.
        // Whole lists are replaced during validation and activation.
        for (const TeamTournamentOpponentData& team : info.Opponents) {
            for (TeamTournamentOpponentData& entry : row->Opponents)
                if (entry.Id == team.Id)
                    entry.Points = team.Points;
            if (team.Id == own)
                ReportPoints(info.Id, team.Points);
        }
    }
}

void TeamTournamentService::OnUpdateTournamentTeams(const OnTeamTournamentDataUpdateSignal& signal) {
    const TeamTournamentUpdatedRequest& push = signal.Team;
    // A push for an unknown tournament ends here without a signal. For a known one the signal is
    // fired even if no entry changed.
    TeamTournamentData* state = GetTeamTournamentDataById(push.TournamentId);
    if (!state)
        return;
    TeamTournamentConfigData* row = GetTournamentConfig(push.TournamentId);
    if (row && !row->Opponents.empty()) {
        const int64_t own = _teams->GetMyTeamId();
        for (const TeamTournamentParticipant& changed : push.ChangedTeams) {
            const auto entry = std::ranges::find(row->Opponents, changed.TeamId, &TeamTournamentOpponentData::Id);
            if (entry == row->Opponents.end())
                continue;
            entry->Points = changed.Points;
            if (changed.TeamId == own) {
                // The player's count is cut down to the team's points when it lies above them: 40
                // against 25 reported points becomes 25, while 10 stays 10.
                state->MyChips = std::min(state->MyChips, changed.Points);
                ReportPoints(push.TournamentId, changed.Points);
            }
        }
    }
    _signal->Fire<TeamTournamentDataUpdatedSignal>();
}

/// Only a rise of more than 10 over the last report is worth one.
void TeamTournamentService::ReportPoints(int64_t tournamentId, int64_t points) {
    // After a report at 100 points, 110 stays silent, while 111 is sent and becomes the new mark.
    if (points <= _lastPointsForTournament + 10)
        return;
    _lastPointsForTournament = points;
    const EventQueueEvents::TeamTournamentPointUpdate update{
        .TournamentId = tournamentId, .TeamId = _teams->GetMyTeamId(), .CurrentPoints = points};
    _eventQueue->Enqueue("team-tournament-updated", Json(ToJson(update).ToText()));
}

// Claim.

bool TeamTournamentService::TournamentHasAlreadyBeenClaimed(TeamTournamentData* tournament) const {
    // Although const, this writes to the tournament that it is given: on a match it restores the
    // claim from this run to a state that has lost it.
    if (!tournament || !_alreadyClaimedTournament || _alreadyClaimedTournament->Identifier != tournament->Id)
        return false;
    tournament->Claimed = true;
    tournament->AfterClaimBadgeTime = _alreadyClaimedTournament->AfterClaimTimer;
    return true;
}

bool TeamTournamentService::TryOpenTournamentClaim(TeamTournamentData* tournament) {
    if (!tournament || _sections->PositionIndex != TournamentSection)
        return false;
    int64_t chipsNeed = 0;
    // The remembered claim is asked last because that check changes the state; it runs just for a
    // tournament that could otherwise be claimed. The end counts from ValidUntil itself, so at
    // that very second the claim can open.
    if (!TournamentHasConfig(tournament->Id) || !TournamentHasOpponents(tournament->Id) ||
        !IsTeamTournamentUnlocked(tournament, chipsNeed) || NowSeconds() < tournament->ValidUntil ||
        tournament->Claimed || tournament->Terminated || !tournament->Activated ||
        TournamentHasAlreadyBeenClaimed(tournament))
        return false;
    _orchestrator->Open<TeamTournamentClaimController>(*tournament);
    return true;
}

void TeamTournamentService::ClaimTournament(TeamTournamentData* tournament) {
    const auto stats = _library->Get<GameStats>();
    if (!tournament)
        return;
    // Rank and reward are worked out here from the stored rows, with the same two calls that the
    // popup makes on opening, so the caller passes no amounts.
    const int rank = GetTournamentRank(tournament);
    const TournamentReward reward = GetTournamentReward(tournament, rank);
    const CurrencyOperationContext context = CurrencyOperationContext::TournamentReward(rank);
    _currency->TryDeposit(CurrencyType::Coins, reward.Coins, context);
    _currency->TryDeposit(CurrencyType::Energy, reward.Energy, context);
    _currency->TryDeposit(CurrencyType::VipExperience, reward.Experience, context);
    _currency->TryDeposit(CurrencyType::TeamToken, reward.TeamToken, context);
    if (reward.Toolbox > 0)
        _currency->TryDeposit(CurrencyType::ToolBoxRegular, reward.Toolbox, context);
    _chests->AddUnclaimedChest(context, reward.Chest);
    if (stats) {
        ++stats->TotalTournaments;
        // A top finish is a place from 1 to 10.
        if (rank >= 1 && rank <= 10)
            ++stats->TeamTournamentTopFinishCount;
    }
    // Gathered for the event alone. ExpectedPosition measures the team's points against the
    // requirements in the reward table, while rank is its place among the opponents.
    const TeamTournamentOpponentData* own = GetMyTeamTournamentData(tournament->Id);
    const int64_t points = own ? own->Points : 0;
    int64_t required = 0;
    const int expected = GetTournamentExpectedPosition(tournament->Id, points, required);
    _eventQueue->Enqueue("team-tournament-claimed", Json::Object({{"Id", tournament->Id},
                                                                  {"TeamId", _teams->GetMyTeamId()},
                                                                  {"position", rank},
                                                                  {"ExpectedPosition", expected},
                                                                  {"RequiredForFirst", required},
                                                                  {"points", points},
                                                                  {"rewards", ToJson(reward)}}));
    // The claim is marked and remembered before the save, so that the save carries it. The signals
    // come last, so that listeners who ask the service find the tournament already claimed. The
    // remembered copy covers a later load that brings back an older state.
    tournament->AfterClaimBadgeTime = NowSeconds() + AfterBadgeClaimSeconds;
    tournament->Claimed = true;
    _alreadyClaimedTournament = TournamentSmallData{tournament->Id, tournament->AfterClaimBadgeTime};
    _dataLoader->SaveAndSyncGame();
    _signal->Fire<TeamTokensUpdatedSignal>();
    _signal->Fire<TeamTournamentDataUpdatedSignal>();
}

// Popups.

bool TeamTournamentService::TryShowTeamTournament() {
    if (!_teams->IsTeamsUnlocked())
        return false;
    // The hype needs a running tournament and the Teams screen. The popup history is asked last,
    // after both hold, and its key is the start time, so a tournament with another start can have
    // its own hype.
    if (TeamTournamentData* running = GetActiveTournament(false);
        running && _screen->Type == UiBlueprintType::Teams &&
        _popupHistory->GetNewlyCreated(PopupHistoryTarget::TeamTournamentHype(running->ValidFrom)).second) {
        _orchestrator->Open<TeamTournamentHypeController>(*running);
        return true;
    }
    if (!AreConditionsFulfilled())
        return false;
    const auto cache = Cache();
    if (!cache)
        return false;
    // The first tournament whose claim opens ends the loop, so one call opens at most one popup.
    for (TeamTournamentData& state : cache->Tournaments)
        if (TryOpenTournamentClaim(&state))
            return true;
    return false;
}

void TeamTournamentService::CheckActiveTournamentFinishing() {
    const TeamTournamentData* running = GetActiveTournament(false);
    const int current = running ? running->Id : -1;
    // Here -1 means that none is running. When tournament 7 appears, it is only remembered. Once 7
    // ends, current becomes -1, or 9 if another takes over; 7 is then looked up as the ended one
    // and current is remembered in its place.
    if (_lastActiveTournament == -1 && current != -1) {
        _lastActiveTournament = current;
        return;
    }
    if (current == _lastActiveTournament)
        return;
    TeamTournamentData* ended = GetTeamTournamentDataById(_lastActiveTournament);
    _lastActiveTournament = current;
    // A change does not have to be an end: the tournament may have been terminated, or another
    // with an earlier end may have come before it. ValidUntil then still lies ahead, and nothing
    // is announced.
    if (!ended || !ended->Activated || NowSeconds() < ended->ValidUntil || ended->JustFinished)
        return;
    // Set whether or not the screen is free, so the same tournament is not announced a second
    // time.
    ended->JustFinished = true;
    if (CanShowTournamentEnd()) {
        _signal->Fire<TeamTournamentDataUpdatedSignal>();
        _mainMechanic->CheckPopupsAndTryAutoSpin();
    }
}

bool TeamTournamentService::CanShowTournamentEnd() const {
    // The end is announced only when it interrupts nothing: no window open, the right section, no
    // animation in progress and an idle main mechanic.
    return _orchestrator->IsScreenClear() && _sections->PositionIndex == TournamentSection &&
           !_animations->IsAnimationInProgress() && _mainMechanic->IsIdleState();
}

void TeamTournamentService::Tick() {
    const TimeSpan now = _clock->Monotonic();
    // The first tick has nothing to measure from and counts as zero. _lastTick is renewed even
    // before the service is ready, so the waiting time does not arrive later as one big step.
    const TimeSpan passed = _lastTick ? now - *_lastTick : TimeSpan();
    _lastTick = now;
    if (!_initialized)
        return;
    // The countdown goes on in other sections, but the ping waits for the tournament section. A
    // player who comes back after it has run out causes a ping on the next tick, and the full
    // interval starts anew.
    _timeleftForTournamentPing -= static_cast<float>(passed.TotalSeconds());
    if (_sections->PositionIndex != TournamentSection)
        return;
    if (_timeleftForTournamentPing <= 0) {
        _timeleftForTournamentPing = _tournamentPingTime;
        TryPingTournament();
    }
    CheckActiveTournamentFinishing();
}

// Badges.

bool TeamTournamentService::GetTournamentBadgeView(TeamTournamentBadgeViewData& viewData) const {
    // On false, viewData is left as it came, so the caller must go by the result.
    const TeamTournamentData* running = GetActiveTournament(false);
    if (!running || !_teams->HasTeam())
        return false;
    int64_t chipsNeed = 0;
    viewData.Identifier = running->Id;
    viewData.TimeText = DateTime::FromUnixTimestamp(running->ValidUntil);
    viewData.FinishedTitle = Localize("TournamentFinished");
    viewData.RankText = std::to_string(GetTournamentRank(running));
    // Has to run before the amount text, because it fills chipsNeed.
    viewData.Unlocked = IsTeamTournamentUnlocked(running, chipsNeed);
    viewData.AmountText = Localize("TeamTournamentBadgeAmount", chipsNeed);
    return true;
}

bool TeamTournamentService::GetEndedTournamentBadge(TeamTournamentBadgeViewData& viewData) const {
    // Fills no time and no amount text for an ended tournament; whatever viewData held there
    // stays.
    const TeamTournamentData* claimed = GetAfterClaimTournament();
    if (!claimed || !_teams->HasTeam())
        return false;
    int64_t chipsNeed = 0;
    viewData.Identifier = claimed->Id;
    viewData.FinishedTitle = Localize("TournamentFinished");
    viewData.RankText = std::to_string(GetTournamentRank(claimed));
    viewData.Unlocked = IsTeamTournamentUnlocked(claimed, chipsNeed);
    return true;
}

void TeamTournamentService::OnTeamTournamentBadgeClicked(int64_t identifier) {
    // The running tournament opens the standings without a parameter. Another one is found by its
    // id and handed over as a copy, so the standings know which one is meant.
    if (TeamTournamentData* running = GetActiveTournament(false); running && running->Id == identifier)
        return OpenStandingsOrHype(running, true);
    if (TeamTournamentData* state = GetTeamTournamentDataById(identifier))
        OpenStandingsOrHype(state, false);
}

void TeamTournamentService::OpenStandingsOrHype(TeamTournamentData* tournament, bool running) {
    int64_t chipsNeed = 0;
    // Applies to running and ended tournaments alike: as long as the player has spent too few
    // tokens, the click leads to the hype with the progress instead of the standings.
    if (!IsTeamTournamentUnlocked(tournament, chipsNeed))
        return _orchestrator->Open<TeamTournamentHypeController>(*tournament);
    if (running)
        _orchestrator->Open<TeamTournamentController>();
    else
        _orchestrator->Open<TeamTournamentController>(*tournament);
}
