/*
 * Keeps the player's saved realtime tournaments in step with the server's list, and stores the
 * standings and display data that the server sends for them. A completed load starts a validation,
 * which updates configs and saved states and then asks for the standings of the unlocked
 * tournaments; once those requests are answered or given up, `_tournamentsValidated` lets `Tick`
 * begin polling. Reported points come back through the same standings request, so ranks enter the
 * saved state in one place, `OnStandings`. Requests are asynchronous and matched by tournament
 * identifier through the `_finalizingTournaments`, `_validatedTournamentUsers` and
 * `_tournamentOpponentUpdating` members. The queries read the same shared cache and return
 * pointers into its vectors.
 */
#include "competition/realtime/RealtimeTournamentService.h"

#include "competition/realtime/RealtimeTournamentSettings.h"
#include "competition/tournament/TournamentSignals.h"
#include "core/collections/StringHash.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/records/UserDisplayInfoData.h"
#include "data/signals/BuildingSignals.h"
#include "economy/telemetry/EventQueueEvents.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "events/core/EventConfigService.h"
#include "net/Countdown.h"
#include "net/requests/IServer.h"
#include "net/telemetry/EventQueue.h"
#include "shell/settings/SpinSettings.h"
#include "shell/signals/OffenseSignals.h"
#include "social/friends/OpponentDisplayRequest.h"
#include "ui/localization/Localization.h"

#include <algorithm>

REGISTER_SERVICE(RealtimeTournamentService, IRealtimeTournamentHistory);
REGISTER_SERVICE(RealtimeTournamentBuild);

namespace {

// The server's clock, since it is compared with end times that the server names.
int64_t RealtimeNow() {
    return ServerTime::Now().ToUnixTimestamp();
}

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
    if (std::ranges::find(list, value) == list.end())
        list.push_back(value);
}

// The suffix is appended as it stands, so a caller brings its own separator, as `OnPointsError`
// does.
std::string FailureText(const RequestError& error, std::string_view suffix = {}) {
    return Format("Request:{}, ErrorCode:{}, Message:{}{}", error.Address.ToString(), error.Code, error.Message,
                  suffix);
}

} // namespace

void RealtimeTournamentService::Initialize() {
    _attacking = _raiding = false;
    _signals->Subscribe<RaidingSignal>(this, [this](const RaidingSignal& signal) { _raiding = signal.Raiding; });
    _signals->Subscribe<AttackingChangedSignal>(
        this, [this](const AttackingChangedSignal& signal) { _attacking = signal.Attacking; });
    // A load restarts the whole cycle. `AllRealtimeTournamentUsersValidated` is fired by this
    // service itself, when the last standings awaited by a validation are settled, and leads to
    // the pruning of stored users.
    _signals->Subscribe<LoadCompletedSignal>(this, [this] { ValidateTournaments(); });
    _signals->Subscribe<UpdateActiveTournamentPointsSignal>(this, [this] { ActiveTournamentOpponentUpdate(); });
    _signals->Subscribe<AllRealtimeTournamentUsersValidated>(this, [this] { CheckTournamentUserAdditionalData(); });
    _signals->Subscribe<TaskCompletedSignal>(this, [this] { SubtaskCompleted(); });
}

std::shared_ptr<TournamentCacheData> RealtimeTournamentService::Cache() const {
    return _data->Get<TournamentCacheData>();
}

std::shared_ptr<RealtimeTournamentUsers> RealtimeTournamentService::Users() const {
    return _data->Get<RealtimeTournamentUsers>();
}

void RealtimeTournamentService::Tick() {
    // With the last refresh at 1000 and a cooldown of 30, the first poll comes at 1031, as the
    // comparison is strict. `_lastOpponentRefresh` starts at 0, so the first poll follows the
    // validation without a wait. Polling rests during attacks and raids.
    if (_tournamentsValidated && _lastOpponentRefresh + OpponentRefreshCooldownSeconds < RealtimeNow() && !_attacking &&
        !_raiding)
        ActiveTournamentOpponentUpdate();
}

// Following the server's list.

void RealtimeTournamentService::ValidateTournaments() {
    const bool boardGame = _configManifestService->InGroup(ConfigManifestService::BOARD_GAME);
    // Holds back the polling in `Tick` until the saved list is settled again. If the cache or the
    // configs are absent, the flag stays false and polling waits for a later validation.
    _tournamentsValidated = false;
    const auto cache = Cache();
    const auto configs = _data->Get<RealtimeTournamentConfigs>();
    if (!cache || !configs)
        return;
    // Players in this group have no realtime tournaments: the saved ones are dropped and, with
    // nothing to ask the server, the validation is complete at once.
    if (boardGame) {
        cache->RealtimeTournaments.clear();
        _tournamentsValidated = true;
        return;
    }
    const int64_t now = RealtimeNow();
    // The order matters. New tournaments are saved first and ended ones removed next, so that
    // standings are requested only for what remains. The configs are trimmed after both steps,
    // because `TakeServerTournaments` also stores a config for a listed tournament that it does
    // not save, such as one already over.
    TakeServerTournaments(*cache, *configs, now);
    RemoveEndedTournaments(cache->RealtimeTournaments, now);
    RefreshUnlockedTournaments(cache->RealtimeTournaments);
    std::erase_if(configs->Data,
                  [&](const RealtimeRewardConfig& config) { return !GetTournamentById(config.Identifier); });
    ReapplyClaims();
    VerifyPregameTournamentBonusRewards();
}

void RealtimeTournamentService::TakeServerTournaments(TournamentCacheData& cache, RealtimeTournamentConfigs& configs,
                                                      int64_t now) {
    for (const RealtimeTournamentInfo& info : GetTournaments()) {
        const auto config =
            std::ranges::find(configs.Data, int64_t{info.Identifier}, &RealtimeRewardConfig::Identifier);
        // Rewards are taken over for every listed tournament, known or new, so a change on the
        // server reaches a running one. The saved state of a known tournament is left alone, which
        // preserves its rank and points.
        if (config != configs.Data.end()) {
            config->Rewards = info.RewardListConfig.Rewards;
            config->BonusRewards = info.BonusRewardListConfig.BonusRewards;
        } else {
            configs.Data.push_back(
                {info.Identifier, info.RewardListConfig.Rewards, info.BonusRewardListConfig.BonusRewards});
        }
        // An end equal to `now` already counts as over. The last check also covers an identifier
        // listed twice: the second entry finds the state saved by the first, so neither the state
        // nor the start event is doubled.
        if (info.RewardListConfig.Rewards.empty() || info.ValidUntil <= now || GetTournamentById(info.Identifier))
            continue;
        cache.RealtimeTournaments.push_back({.Identifier = info.Identifier,
                                             .StartedAt = info.StartedAt,
                                             .ValidUntil = info.ValidUntil,
                                             .Theme = info.Theme,
                                             .UnlockPoints = info.UnlockPoints,
                                             .LastKnownTier = RealtimeTournamentTiers::None});
        _eventQueue->Enqueue("rtt-started", ToJson(EventQueueEvents::RealtimeTournamentStart{
                                                       info.Identifier, info.StartedAt, info.ValidUntil, info.Theme})
                                                .ToText());
    }
}

void RealtimeTournamentService::RemoveEndedTournaments(std::vector<RealtimeTournamentData>& saved, int64_t now) {
    // Walks backwards, so that erasing an entry shifts only those already looked at. An empty list
    // ends the loop before the first step.
    for (size_t index = saved.size(); index-- > 0;) {
        const RealtimeTournamentData& state = saved[index];
        // The later of the two times counts, so a claimed tournament outlives its end while its
        // badge runs. With an end at 1000 and a badge until 1060, it is kept at 1060 and removed
        // at 1061.
        const int64_t badge = std::max(state.ValidUntil, state.AfterClaimBadgeTime);
        // The server names the end, which may be any number: compared so that nothing overflows.
        const bool tooLong = badge < now - KeptUnclaimedSeconds;
        // A tournament never unlocked, like a claimed one, goes as soon as that time has passed.
        // One that was unlocked but not claimed stays for `KeptUnclaimedSeconds` more, nearly 35
        // days, so its reward can still be collected.
        const bool lockedExpired = !state.Unlocked && badge < now;
        const bool claimedExpired = state.Claimed && badge < now;
        if (!tooLong && !lockedExpired && !claimedExpired)
            continue;
        const auto truth = [](bool value) { return value ? "True" : "False"; };
        // The event must be built before the erase, because `state` refers to the entry about to
        // go. More than one of the three reasons can be true at once.
        _eventQueue->Enqueue("rtt-removed",
                             ToJson(EventQueueEvents::RealtimeTournamentRemoved{
                                        state.Identifier, state.StartedAt, state.ValidUntil, state.AfterClaimBadgeTime,
                                        state.Theme, state.Claimed,
                                        Format("Too long not claimed:{},Locked/Expired:{},Claimed/Expired:{}",
                                               truth(tooLong), truth(lockedExpired), truth(claimedExpired))})
                                 .ToText());
        saved.erase(saved.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void RealtimeTournamentService::RefreshUnlockedTournaments(const std::vector<RealtimeTournamentData>& saved) {
    // Identifiers left from an earlier validation would keep the list from running empty, and the
    // new validation would wait for them.
    _validatedTournamentUsers.clear();
    bool anyUnlocked = false;
    // A copy: the answers may come in the same frame in a test, and change the list.
    const std::vector<RealtimeTournamentData> remaining = saved;
    for (const RealtimeTournamentData& state : remaining)
        if (state.Unlocked) {
            anyUnlocked = true;
            UpdateTournamentOpponents(state, TournamentOpponentUpdateType::Validation);
        }
    // Without requests no answer will come to finish the validation, so the steps that
    // `StandingsSettled` would set off are done here directly.
    if (!anyUnlocked) {
        CheckTournamentUserAdditionalData();
        LastTournamentRank = GetTournamentRank();
        _tournamentsValidated = true;
    }
}

void RealtimeTournamentService::ReapplyClaims() {
    // Each entry is forgotten whether or not its tournament is still saved; a claim for a removed
    // tournament has nothing left to mark.
    for (size_t index = _alreadyClaimedTournaments.size(); index-- > 0;) {
        const TournamentSmallData claimed = _alreadyClaimedTournaments[index];
        if (RealtimeTournamentData* state = GetTournamentById(claimed.Identifier)) {
            state->Claimed = true;
            state->AfterClaimBadgeTime = claimed.AfterClaimTimer;
        }
        _alreadyClaimedTournaments.erase(_alreadyClaimedTournaments.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void RealtimeTournamentService::CheckTournamentUserAdditionalData() {
    const auto users = Users();
    // With no standings stored nothing is pruned and the flag is not set here;
    // `RefreshUnlockedTournaments`, `StandingsSettled` and `ReleaseStandingsRequests` set it
    // themselves.
    if (!Cache() || !users || users->Data.empty())
        return;
    std::vector<std::string> kept;
    for (size_t index = users->Data.size(); index-- > 0;) {
        const RealtimeUsers& standings = users->Data[index];
        if (!GetTournamentById(standings.Identifier)) {
            users->Data.erase(users->Data.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        // Collects the users of all remaining standings before any display data is dropped. A user
        // can appear in both lists or in several tournaments, and is kept as long as one of them
        // still names them.
        for (const auto* list : {&standings.TopUsers, &standings.TierUsers})
            for (const UserPointsInfo& user : *list)
                AddOnce(kept, user.UserId);
    }
    std::erase_if(users->UserDatas,
                  [&](const UserDisplayInfoData& data) { return std::ranges::find(kept, data.UserId) == kept.end(); });
    _tournamentsValidated = true;
}

// Standings.

void RealtimeTournamentService::ActiveTournamentOpponentUpdate() {
    const RealtimeTournamentData* active = GetActiveTournament();
    // Locked and claimed tournaments are not polled. The return comes before the time stamp, so
    // the cooldown does not start, and the first poll after an unlock need not wait for it.
    if (!active || !active->Unlocked || active->Claimed)
        return;
    // The cooldown counts from the asking, not from the answer, so a failed request is not
    // repeated in the next frame.
    _lastOpponentRefresh = RealtimeNow();
    UpdateTournamentOpponents(*active, TournamentOpponentUpdateType::Active);
}

void RealtimeTournamentService::UpdateTournamentOpponents(const RealtimeTournamentData& tournament,
                                                          TournamentOpponentUpdateType type) {
    using enum TournamentOpponentUpdateType;
    const int64_t identifier = tournament.Identifier;
    // The type decides the bookkeeping. Finalization and validation are noted by identifier, so
    // that `OnStandings` can complete them whichever request the answer belongs to. An active poll
    // is skipped while the last request sent is still out for the same tournament; other types
    // send regardless.
    if (type == Finalization)
        AddOnce(_finalizingTournaments, identifier);
    else if (type == Validation)
        AddOnce(_validatedTournamentUsers, identifier);
    else if (type == Active && _tournamentOpponentUpdating == tournament.Identifier)
        return;
    _tournamentOpponentUpdating = tournament.Identifier;
    _server->Send(Api::RealtimeTournamentOpponents,
                  UploadAndDownloadObjectRequest<TournamentOpponentResponse>(
                      TournamentOpponentRequest{.TournamentId = identifier, .Points = tournament.Points})
                      .OnRequestCompleted(this, &RealtimeTournamentService::OnStandings)
                      .OnRequestError(this, &RealtimeTournamentService::OnStandingsError),
                  true);
}

void RealtimeTournamentService::OnStandings(const TournamentOpponentResponse& answer) {
    const TournamentOpponentResult& result = answer.Result;
    const int64_t identifier = result.TournamentId;
    const auto users = Users();
    RealtimeTournamentData* state = GetTournamentById(identifier);
    if (!answer.Success) {
        // An answer that says no may name no tournament; neither validation nor polling may wait for it.
        ReleaseStandingsRequests();
        return;
    }
    // The tournament may have been removed while the request was out. The standings are then
    // discarded, but the request must still be settled, or a validation would wait for it forever.
    if (!users || !state) {
        StandingsSettled(identifier);
        return;
    }
    state->Rank = result.CallerRank;
    state->ParticipantCount = result.ParticipantCount;
    // Incomplete standings are only logged; they are stored below like complete ones.
    if (result.CallerRank == 0 || result.Tiers.size() < 2 || result.Top.empty() || result.Neighbours.empty())
        _eventQueue->Enqueue("rtt-leaderboard-failed", ToJson(answer).ToText());
    const auto stored = std::ranges::find(users->Data, static_cast<int>(identifier), &RealtimeUsers::Identifier);
    if (stored != users->Data.end()) {
        stored->Tiers = result.Tiers;
        stored->TopUsers = result.Top;
        stored->TierUsers = result.Neighbours;
    } else {
        users->Data.push_back({static_cast<int>(identifier), result.Tiers, result.Top, result.Neighbours});
    }
    // Both lists go into one request for display data, each user once. When there are users, the
    // update signal is left to `OnDisplayData`, so that listeners redraw after the display data
    // has arrived; with no users it is fired at once.
    std::vector<std::string> ids;
    for (const auto* list : {&result.Top, &result.Neighbours})
        for (const UserPointsInfo& user : *list)
            AddOnce(ids, user.UserId);
    if (ids.empty())
        _signals->Fire<RealtimeTournamentDataUpdateSignal>();
    else
        GetTournamentUserData(ids);
    // Any successful answer for this tournament completes a pending finalization, even one sent by
    // a poll. `Finalized` is set before the signal, so listeners already see it.
    if (const auto finalizing = std::ranges::find(_finalizingTournaments, identifier);
        finalizing != _finalizingTournaments.end()) {
        _finalizingTournaments.erase(finalizing);
        state->Finalized = true;
        _signals->Fire(TournamentFinalizedSignal{identifier});
    }
    // Comes last, because settling may read the rank stored above into `LastTournamentRank`.
    StandingsSettled(identifier);
}

void RealtimeTournamentService::StandingsSettled(int64_t identifier) {
    // Only a validation in progress may end here; without this check every ordinary poll would
    // find the list empty and announce a validation again. With 7 and 9 awaited, the answer for 7
    // leaves 9, and the answer for 9 empties the list and fires the signal.
    if (!_validatedTournamentUsers.empty()) {
        std::erase(_validatedTournamentUsers, identifier);
        if (_validatedTournamentUsers.empty()) {
            _signals->Fire<AllRealtimeTournamentUsersValidated>();
            LastTournamentRank = GetTournamentRank();
            _tournamentsValidated = true;
        }
    }
    // An answer for one tournament must not release a later request for another, so the mark is
    // cleared only if it matches. The value -1 means that none is outstanding.
    if (_tournamentOpponentUpdating == identifier)
        _tournamentOpponentUpdating = -1;
}

void RealtimeTournamentService::OnStandingsError(const RequestError& error) {
    _eventQueue->Enqueue("rtt-leaderboard-failed", FailureText(error));
    ReleaseStandingsRequests();
}

void RealtimeTournamentService::ReleaseStandingsRequests() {
    // A failure names no tournament, so whatever was outstanding is released: the next poll asks again.
    if (!_validatedTournamentUsers.empty()) {
        // Gives up all awaited standings together. The validation ends with the ranks known so
        // far, and polling brings newer ones.
        _validatedTournamentUsers.clear();
        _signals->Fire<AllRealtimeTournamentUsersValidated>();
        LastTournamentRank = GetTournamentRank();
        _tournamentsValidated = true;
    }
    // `_finalizingTournaments` is left as it is, so a finalization whose request failed is
    // completed by the next successful standings for that tournament.
    _tournamentOpponentUpdating = -1;
}

// Points.

void RealtimeTournamentService::SetUpdatedPoints(int identifier, int64_t points) {
    // The build's own flag applies only while no override is set. One report runs at a time: a
    // call made meanwhile is dropped and leaves `_pointsGained` untouched.
    if (_build->DevelopmentBuild.value_or(_buildInfo->IsDevelopment) || _pointRefreshInProgress)
        return;
    _pointsGained = 0;
    // Set before sending, because an answer may arrive within the call; setting it afterwards
    // would then block all later reports.
    _pointRefreshInProgress = true;
    _server->Send(Api::RealtimeTournamentPoints,
                  UploadAndDownloadObjectRequest<TournamentStatisticsResponse>(
                      TournamentPointRequest{.TournamentId = identifier, .Points = points})
                      .OnRequestCompleted(this, &RealtimeTournamentService::OnPoints)
                      .OnRequestError(this, &RealtimeTournamentService::OnPointsError),
                  true);
}

void RealtimeTournamentService::OnPoints(const TournamentStatisticsResponse& answer) {
    // Cleared before the answer is judged, so a refusal does not block later reports either. After
    // an accepted report the standings are asked for at once, since new points may change the
    // rank.
    _pointRefreshInProgress = false;
    if (const RealtimeTournamentData* state = GetTournamentById(answer.Result.TournamentId); answer.Success && state)
        UpdateTournamentOpponents(*state, TournamentOpponentUpdateType::Normal);
}

void RealtimeTournamentService::OnPointsError(const RequestError& error) {
    _pointRefreshInProgress = false;
    _eventQueue->Enqueue("rtt-leaderboard-failed", FailureText(error, ", Trying to update tournament users"));
    // The error names no tournament, so the standings are refreshed for the active one, if there
    // is one.
    if (const RealtimeTournamentData* active = GetActiveTournament())
        UpdateTournamentOpponents(*active, TournamentOpponentUpdateType::Normal);
}

// Display data.

void RealtimeTournamentService::GetTournamentUserData(const std::vector<std::string>& userIds) {
    _server->Send(Api::RealtimeOpponentInfos,
                  UploadAndDownloadObjectRequest<UserDisplayDataResponse>(OpponentDisplayRequest{userIds})
                      .OnRequestCompleted(this, &RealtimeTournamentService::OnDisplayData)
                      .OnRequestError(this, &RealtimeTournamentService::OnDisplayError),
                  true);
}

void RealtimeTournamentService::OnDisplayData(const UserDisplayDataResponse& answer) {
    const auto users = Users();
    if (!answer.Success || !users)
        return;
    // Known users are replaced in place and new ones appended. Appending can move the vector, so
    // pointers from `GetUserAdditionalData` must not be held across an answer.
    for (const UserDisplayInfoData& received : answer.Result) {
        if (const auto known = std::ranges::find(users->UserDatas, received.UserId, &UserDisplayInfoData::UserId);
            known != users->UserDatas.end())
            *known = received;
        else
            users->UserDatas.push_back(received);
    }
    _signals->Fire<RealtimeTournamentDataUpdateSignal>();
}

void RealtimeTournamentService::OnDisplayError(const RequestError& error) {
    _eventQueue->Enqueue("rtt-leaderboard-failed", FailureText(error));
}

// Queries.

bool RealtimeTournamentService::TournamentRequirementsDone() const {
    const auto stats = _data->Get<GameStats>();
    const int64_t spins = stats ? stats->TotalSpins : 0;
    // Asked every frame: the key is made once.
    static const StringHash Unlock{UnlockKey};
    // The event config's number of spins takes precedence, and the spin settings serve only when
    // it has none. With 200 required, 199 spins are too few and 200 are enough; missing stats
    // count as no spins.
    return spins >= _eventConfigService->GetUnlockSpins(Unlock).value_or(_spinSettings->RealTimeTournamentsShow);
}

std::vector<RealtimeTournamentInfo> RealtimeTournamentService::GetTournaments() const {
    std::vector<RealtimeTournamentInfo> list;
    for (const auto& info : _data->GetAll<RealtimeTournamentInfo>())
        list.push_back(*info);
    // Earliest end first. The sort is stable, so tournaments with equal ends keep the order in
    // which the library lists them.
    std::ranges::stable_sort(list, {}, &RealtimeTournamentInfo::ValidUntil);
    return list;
}

RealtimeTournamentData* RealtimeTournamentService::GetTournamentById(int64_t identifier) const {
    const auto cache = Cache();
    if (!cache)
        return nullptr;
    // Compared as 64-bit values, so a larger identifier cannot match a shorter one by truncation.
    // The result points into the cached vector, and saving or removing a tournament can invalidate
    // it.
    const auto found = std::ranges::find(cache->RealtimeTournaments, identifier,
                                         [](const RealtimeTournamentData& state) { return int64_t{state.Identifier}; });
    return found != cache->RealtimeTournaments.end() ? &*found : nullptr;
}

RealtimeTournamentData* RealtimeTournamentService::GetActiveTournament() const {
    if (!TournamentRequirementsDone())
        return nullptr;
    // The earliest ending of the listed tournaments that have a running saved state; the first listed among equals.
    // The list is walked in place, as the poll asks for this every frame while none is unlocked.
    const int64_t now = RealtimeNow();
    RealtimeTournamentData* active = nullptr;
    int64_t activeEnd = 0;
    // The saved state's end decides whether a tournament is running, while the listed end decides
    // which comes first. With listed ends of 500, 300 and 300, all running, the second replaces
    // the first and the third changes nothing.
    for (const auto& info : _data->GetAll<RealtimeTournamentInfo>())
        if (RealtimeTournamentData* state = GetTournamentById(info->Identifier);
            state && state->ValidUntil > now && (!active || info->ValidUntil < activeEnd)) {
            active = state;
            activeEnd = info->ValidUntil;
        }
    return active;
}

RealtimeTournamentData* RealtimeTournamentService::GetAfterClaimTournament() const {
    const auto cache = Cache();
    if (!TournamentRequirementsDone() || !cache)
        return nullptr;
    const int64_t now = RealtimeNow();
    // Takes the first claimed tournament in saved order whose badge time is still ahead; at the
    // badge time itself it no longer counts.
    const auto found = std::ranges::find_if(cache->RealtimeTournaments, [&](const RealtimeTournamentData& state) {
        return state.Claimed && state.AfterClaimBadgeTime > now;
    });
    return found != cache->RealtimeTournaments.end() ? &*found : nullptr;
}

const RealtimeUsers* RealtimeTournamentService::GetTournamentUsers(int64_t identifier) const {
    const auto users = Users();
    if (!users)
        return nullptr;
    const auto found = std::ranges::find(users->Data, static_cast<int>(identifier), &RealtimeUsers::Identifier);
    return found != users->Data.end() ? &*found : nullptr;
}

const UserDisplayInfoData* RealtimeTournamentService::GetUserAdditionalData(const std::string& userId) const {
    const auto users = Users();
    if (!users)
        return nullptr;
    const auto found = std::ranges::find(users->UserDatas, userId, &UserDisplayInfoData::UserId);
    return found != users->UserDatas.end() ? &*found : nullptr;
}

int RealtimeTournamentService::GetTournamentRank() const {
    const RealtimeTournamentData* active = GetActiveTournament();
    // Zero also stands for having no active tournament, so callers cannot tell the two apart by
    // the rank alone.
    return active ? active->Rank : 0;
}

TimeSpan RealtimeTournamentService::GetTournamentTimeLeft(const RealtimeTournamentData* tournament) const {
    // No tournament, or one without an end, gives a zero span. After the end the difference below
    // turns negative rather than stopping at zero.
    if (!tournament || tournament->ValidUntil <= 0)
        return TimeSpan();
    return DateTime::FromUnixTimestamp(tournament->ValidUntil) - ServerTime::Now();
}

std::string RealtimeTournamentService::GetTournamentTimeLeftFormated(const RealtimeTournamentData* tournament) const {
    const TimeSpan left = GetTournamentTimeLeft(tournament);
    // Exactly 24 hours still uses the simple format below. A zero or negative span, which includes
    // a null tournament, reads as finished.
    if (left.TotalHours() > 24)
        return DateTimeExtensions::ToPrettyTimeString(Countdown::Left(left), false);
    if (left <= TimeSpan())
        return Localize("TournamentFinished");
    return DateTimeExtensions::ToPrettySimpleTime(Countdown::Left(left));
}

void RealtimeTournamentService::TrySendTelemetry(const RealtimeTournamentData& tournament) {
    // Reports a position only when the rank differs from the last one sent, so repeated calls with
    // an unchanged rank add no events. The remembered rank starts at 0, so a rank of 0 is not sent
    // before another has been.
    if (!tournament.Unlocked || tournament.Claimed || tournament.Rank == _lastRankForTelemetry)
        return;
    _eventQueue->Enqueue("rtt-position", ToJson(EventQueueEvents::RealtimeTournamentPosition{
                                                    tournament.Identifier, tournament.Rank, tournament.Points})
                                             .ToText());
    _lastRankForTelemetry = tournament.Rank;
}
