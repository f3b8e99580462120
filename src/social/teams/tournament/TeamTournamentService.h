#pragma once

#include "economy/rewards/TournamentReward.h"
#include "economy/rewards/TournamentRewardItem.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "engine/system/TimeSpan.h"
#include "social/teams/tournament/TeamTournamentData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class AllScreenAnimationsController;
class IChests;
class TeamHubCalls;
class CurrencyAdjustmentService;
class DataLoader;
class EventConfigService;
class EventQueue;
class EventService;
class IClock;
class Library;
class MainMechanicService;
class PlayerCurrencyService;
class PopupHistoryService;
class SignalBus;
class TeamsService;
class UiOrchestrator;
struct CurrentScreenType;
struct LoadCompletedSignal;
struct OnTeamTournamentDataUpdateSignal;
struct SectionsState;
struct ServerSyncCompletedSignal;
struct SpinSettings;
struct TeamCacheData;
struct TeamTournamentBadgeViewData;
struct TeamTournamentSettings;

/// Runs the team tournaments: it keeps the player's state and the cached standings of each one the server announces,
/// knows which one runs for the player, sends the team's points over the hub, applies the standings that the hub
/// pushes, and pays the reward of the team's place when the claim popup closes. Every team's points come from the
/// server; the game never works them out.
class TeamTournamentService final : public Owner, public IInitializable, public ITickable {
public:
    /// Seconds for which the finished tournament's badge stays after the claim.
    static constexpr int64_t AfterBadgeClaimSeconds = 60;
    /// A state this long past its end goes, claimed or not.
    static constexpr int64_t KeepSeconds = 3'000'000;

    void Initialize() override;
    void Tick() override;

    /// The one that runs for the player: the earliest to end that is announced, has a reward table, and is activated
    /// and neither terminated nor claimed. With `activating`, the one that is not activated yet, whatever the
    /// conditions.
    TeamTournamentData* GetActiveTournament(bool activating) const;
    /// The player's spins have reached the unlock spins of "team_tournament".
    bool AreConditionsFulfilled() const;
    /// `chipsNeed` is negative once the player has more than enough.
    bool IsTeamTournamentUnlocked(const TeamTournamentData* tournament, int64_t& chipsNeed) const;
    TeamTournamentData* GetTeamTournamentDataById(int64_t id) const;
    TeamTournamentData* GetTournamentAdditionalData(const TeamTournamentInfo& info) const;
    TeamTournamentConfigData* GetTournamentConfig(int64_t id) const;
    bool GetTournamentOpponents(int64_t id, std::vector<TeamTournamentOpponentData>& list) const;
    bool GetRewardConfig(int64_t id, std::vector<ConfigWrapper::TournamentRewardData>& list) const;
    bool TournamentHasConfig(int64_t id) const;
    bool TournamentHasOpponents(int64_t id) const;
    /// The own team's place, 1 first: -1 without a team, 0 without standings, and last when the team is missing.
    int GetTournamentRank(const TeamTournamentData* tournament) const;
    const TeamTournamentOpponentData* GetMyTeamTournamentData(int64_t id) const;
    /// The place that these points would earn by the reward table; -1 without one.
    int GetTournamentExpectedPosition(int64_t id, int64_t currentPoints, int64_t& maxRequiredPoints) const;
    /// Empty for a place outside the table.
    TournamentReward GetTournamentReward(const TeamTournamentData* tournament, int rank) const;
    static std::vector<TournamentRewardItemViewData> CreateRewardList(const TournamentReward& reward,
                                                                      bool fillWithEmpty);
    /// Negative after the end.
    TimeSpan GetTournamentTimeLeft(const TeamTournamentData* tournament) const;
    TimeSpan GetActiveTournamentTimeLeft() const;
    /// The claimed one whose badge still shows.
    TeamTournamentData* GetAfterClaimTournament() const;

    /// Chips that the team bingo has taken from the player for a call.
    void IncreaseTournamentPoints(int64_t num);
    /// The bingo's batch of chips since its last send, as points for the team.
    void IncreaseTournamentPointsInServer(int64_t batch);
    /// After the team history: the running tournament that is not activated yet takes part, with these standings.
    void TryActivateTournament(int64_t currentPoints, std::vector<TeamTournamentOpponentData> teams);
    /// The player leaves the team.
    void TryTerminateActiveTournament();
    /// The hype or the claim popup, when one is due; true when it opened one.
    bool TryShowTeamTournament();
    bool TryOpenTournamentClaim(TeamTournamentData* tournament);
    void ClaimTournament(TeamTournamentData* tournament);
    /// True when the last claim of this run was of it; the state is then marked claimed again.
    bool TournamentHasAlreadyBeenClaimed(TeamTournamentData* tournament) const;

    /// False hides the badge.
    bool GetTournamentBadgeView(TeamTournamentBadgeViewData& viewData) const;
    bool GetEndedTournamentBadge(TeamTournamentBadgeViewData& viewData) const;
    void OnTeamTournamentBadgeClicked(int64_t identifier);

    void ValidateTournaments();

private:
    struct TournamentSmallData {
        int Identifier = 0;
        int64_t AfterClaimTimer = 0;
    };

    std::shared_ptr<TeamCacheData> Cache() const;
    std::shared_ptr<TeamTournamentConfig> Config() const;
    int64_t NowSeconds() const;
    void TryAddTournamentConfigsCache(const TeamTournamentInfo& info);
    void RemoveConfigs(int64_t id);
    void OnServerSync(const ServerSyncCompletedSignal& signal);
    void UpdateTournamentTeams();
    void OnUpdateTournamentTeams(const OnTeamTournamentDataUpdateSignal& signal);
    void ReportPoints(int64_t tournamentId, int64_t points);
    void TryPingTournament();
    void CheckActiveTournamentFinishing();
    bool CanShowTournamentEnd() const;
    void OpenStandingsOrHype(TeamTournamentData* tournament, bool running);

    Inject<Library> _library;
    Inject<SignalBus> _signal;
    Inject<TeamsService> _teams;
    Inject<TeamTournamentSettings> _settings;
    Inject<EventConfigService> _eventConfig;
    Inject<SpinSettings> _spinSettings;
    Inject<TeamHubCalls> _connection;
    Inject<EventQueue> _eventQueue;
    Inject<CurrencyAdjustmentService> _adjustment;
    Inject<EventService> _events;
    Inject<PlayerCurrencyService> _currency;
    Inject<DataLoader> _dataLoader;
    Inject<UiOrchestrator> _orchestrator;
    Inject<SectionsState> _sections;
    Inject<CurrentScreenType> _screen;
    Inject<PopupHistoryService> _popupHistory;
    Inject<MainMechanicService> _mainMechanic;
    Inject<AllScreenAnimationsController> _animations;
    Inject<IClock> _clock;
    Inject<IChests> _chests;

    bool _initialized = false;
    int _lastActiveTournament = -1;
    float _tournamentPingTime = 30;
    float _timeleftForTournamentPing = 0;
    std::optional<TournamentSmallData> _alreadyClaimedTournament;
    int64_t _lastPointsForTournament = 0;
    std::optional<TimeSpan> _lastTick;
};
