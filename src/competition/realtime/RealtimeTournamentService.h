#pragma once

#include "core/BuildInfo.h"

#include "competition/realtime/RealtimeTournamentData.h"
#include "competition/tournament/TournamentData.h"
#include "competition/tournament/TournamentService.h"
#include "data/currency/PlayerCurrency.h"
#include "economy/rewards/TournamentReward.h"
#include "economy/rewards/TournamentRewardItem.h"
#include "engine/async/Async.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "engine/system/TimeSpan.h"
#include "shell/history/HistorySources.h"
#include "shell/mechanic/IMainMechanic.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class IChests;
class ConfigManifestService;
class CurrenciesEvents;
class CurrencyAdjustmentService;
class DataLoader;
class EventConfigService;
class EventQueue;
class EventService;
class IServer;
class InteractionMutex;
class Library;
class MainMechanicService;
class PlayerCurrencyService;
class SignalBus;
class TrophyService;
class UiOrchestrator;
class AllScreenAnimationsController;
struct AttackingChangedSignal;
struct RaidingSignal;
struct RealtimeTournamentSettings;
struct RequestError;
struct SectionsState;
struct SpinSettings;
struct UserDisplayDataResponse;
struct UserDisplayInfoData;

/// Whether this is a development build, which never reports realtime points. Unset, the running build's own
/// `BuildInfo` says; a test that scores sets it.
struct RealtimeTournamentBuild {
    std::optional<bool> DevelopmentBuild;
};

/// Runs the realtime tournaments, whose standings the server keeps: follows the server's list at every load,
/// polls the standings, reports the points that game actions earn, places the player in a tier, pays the bonus bar
/// and the end reward, and decides which of its windows opens after an action.
class RealtimeTournamentService final : public Owner,
                                        public IInitializable,
                                        public ITickable,
                                        public IRealtimeTournamentHistory {
public:
    static constexpr int64_t OpponentRefreshCooldownSeconds = 30;
    static constexpr int UpdatePointsThreshold = 10;
    static constexpr int64_t AfterClaimBadgeSeconds = 60;
    /// An ended tournament is kept unclaimed for so long.
    static constexpr int64_t KeptUnclaimedSeconds = 3'000'000;
    /// The ranks that the top list and the tier `Top10` cover.
    static constexpr int TopRanks = 25;
    static constexpr const char* UnlockKey = "real_time_tournaments";

    void Initialize() override;
    void Tick() override;

    // Lifecycle and the server.
    void ValidateTournaments();
    void CheckTournamentUserAdditionalData();
    void ActiveTournamentOpponentUpdate();
    void UpdateTournamentOpponents(const RealtimeTournamentData& tournament, TournamentOpponentUpdateType type);
    void SetUpdatedPoints(int identifier, int64_t points);
    void GetTournamentUserData(const std::vector<std::string>& userIds);

    // Queries. Pointers last until the profile changes.
    bool TournamentRequirementsDone() const;
    std::vector<RealtimeTournamentInfo> GetTournaments() const;
    RealtimeTournamentData* GetTournamentById(int64_t identifier) const;
    bool KnowsTournament(int64_t identifier) const override { return GetTournamentById(identifier) != nullptr; }
    RealtimeTournamentData* GetActiveTournament() const;
    RealtimeTournamentData* GetAfterClaimTournament() const;
    const RealtimeUsers* GetTournamentUsers(int64_t identifier) const;
    const UserDisplayInfoData* GetUserAdditionalData(const std::string& userId) const;
    int GetTournamentRank() const;
    void UpdateTournamentLastRank() { LastTournamentRank = GetTournamentRank(); }
    void SetTournamentLastPosition(int position) { LastTournamentRank = position; }
    TimeSpan GetTournamentTimeLeft(const RealtimeTournamentData* tournament) const;
    std::string GetTournamentTimeLeftFormated(const RealtimeTournamentData* tournament) const;
    void TrySendTelemetry(const RealtimeTournamentData& tournament);
    bool TournamentsValidated() const { return _tournamentsValidated; }

    // Points and tiers.
    void RewardAction(TournamentActionType action, bool withSpinBet, int multiplier);
    void SubtaskCompleted() { RewardAction(TournamentActionType::UnitUpgrade, false, 1); }
    RealtimeTournamentTiers GetMyTier(const RealtimeTournamentData* tournament) const;
    std::optional<TierInfo> GetTournamentTierInfo(const RealtimeTournamentData* tournament,
                                                  RealtimeTournamentTiers tier) const;
    static RealtimeTournamentTiers GetNextTier(RealtimeTournamentTiers tier);
    static int64_t GetPointsToReachForTier(const RealtimeTournamentData* tournament,
                                           const std::optional<TierInfo>& info);
    const RealtimeTournamentTierData* GetTournamentTierData(RealtimeTournamentTiers tier) const;
    bool IsTournamentRankChanged(int& moved) const;

    // Rewards and the end.
    const RealtimeRewardConfig* GetTournamentConfig(int64_t identifier) const;
    bool TournamentHasConfig(int64_t identifier) const;
    bool GetRewardConfig(int64_t identifier, std::vector<TournamentRewardTier>& rows) const;
    TournamentReward GetTournamentReward(const RealtimeTournamentData* tournament, RealtimeTournamentTiers tier,
                                         int rank) const;
    std::vector<TournamentRewardItemViewData> CreateRewardList(const std::optional<TournamentReward>& reward,
                                                               bool fillWithEmpty) const;
    static bool UseAlternativeRewardScaling(const std::optional<TournamentReward>& reward);
    std::vector<TournamentInfoItemViewData> CreateInfoItemViews(TournamentThemeType theme) const;
    void ClaimTournamentReward(const std::optional<TournamentReward>& reward, RealtimeTournamentData& tournament);
    /// The claim of a finished tournament: its reward and the trophy of the player's tier and rank, once. False, and
    /// nothing paid, for one already claimed, as after a results window that paid.
    bool ClaimWithTrophy(const TournamentReward& reward, RealtimeTournamentData& tournament);
    void AddToHistory(const TournamentReward& reward, const RealtimeTournamentData& tournament);

    // The after-action check.
    bool TryShowRealTimeTournamentFlow(AutospinCondition& condition);
    bool CheckForTournamentPointAnimation();
    /// How long the rank's change holds the screen after an attack, a raid or a village's level.
    static constexpr float PointAnimationSeconds = 2;
    static constexpr std::string_view PointAnimationLock = "Rtt-Point-Animation";
    void AddToForceClosedTournaments(int64_t identifier);
    void ResetForcedCloseTournaments() { _forceClosedTournaments.clear(); }
    bool CanAnimateTournamentRank() const { return _animateRankAnimation; }
    bool TournamentWillAnimateRank() const { return _needRankAnimation; }
    void ResetTournamentRankAnimation() { _needRankAnimation = _animateRankAnimation = false; }
    bool GetTournamentTierInfoNotifState() const { return _needToShowTierInfoNotification; }
    void SetTournamentTierInfoNotifState(bool state) { _needToShowTierInfoNotification = state; }
    void CheckActiveTournamentFinishing();
    bool CanShowTournamentEnd() const;

    // The bonus bar.
    bool GetBonusRewardConfig(int64_t identifier, std::vector<ConfigWrapper::TournamentBonusData>& list) const;
    bool CheckIfAddOnActiveNew(const RealtimeTournamentData* tournament) const;
    bool CheckTournamentBonusRewards(TournamentBonusBarData& bar) const;
    bool GetAndClaimTournamentBonusRewards(BonusRewardData& data);
    /// The entries reached while the game was away wait for the start-up popup, and are not offered again before.
    bool StartUpRewardPending(const RealtimeTournamentData& tournament) const;
    static std::vector<PlayerCurrency>
    SimpleRewardToPlayerCurrency(const std::vector<ConfigWrapper::SimpleReward>& rewards);
    static int GetCurrentTierGifts(int rewardClaimed, std::vector<ConfigWrapper::TournamentBonusData>& allGifts,
                                   std::vector<ConfigWrapper::TournamentBonusData>& gifts);
    static int64_t GetTierMaxPoints(int tier, const std::vector<ConfigWrapper::TournamentBonusData>& allGifts);
    void GetBestBonusBarRewards(std::vector<PlayerCurrency>& rewards) const;
    void UpdateBonusRewardCollected(int amount);
    void VerifyPregameTournamentBonusRewards();
    bool TryShowPregameTournamentBonusRewards();
    /// Pays what the bonus reward window shows; the rewards found due at start-up count as collected only now.
    void PayTournamentBonusRewards(const BonusRewardData& rewards);
    bool CheckForTournamentBonusBarAnimation(AutospinCondition& condition);
    const std::vector<PlayerCurrency>& FailedTournamentBonusRewards() const { return _failedTournamentBonusRewards; }

    /// The rank last shown to the player, from which the side panel animates.
    int LastTournamentRank = 0;

private:
    struct TournamentSmallData {
        int Identifier = 0;
        int64_t AfterClaimTimer = 0;
    };

    std::shared_ptr<TournamentCacheData> Cache() const;
    std::shared_ptr<RealtimeTournamentUsers> Users() const;
    // The steps of `ValidateTournaments`.
    /// Takes the rewards of the server's tournaments, and saves those that are new and still running.
    void TakeServerTournaments(TournamentCacheData& cache, RealtimeTournamentConfigs& configs, int64_t now);
    /// Drops the saved tournaments that are over: unclaimed for too long, or ended locked or claimed.
    void RemoveEndedTournaments(std::vector<RealtimeTournamentData>& saved, int64_t now);
    /// Asks for the standings of the unlocked tournaments; with none, the validation is done at once.
    void RefreshUnlockedTournaments(const std::vector<RealtimeTournamentData>& saved);
    /// Marks the tournaments claimed since the last validation as claimed again, and forgets them.
    void ReapplyClaims();
    void OnStandings(const TournamentOpponentResponse& answer);
    void OnStandingsError(const RequestError& error);
    void OnPoints(const TournamentStatisticsResponse& answer);
    void OnPointsError(const RequestError& error);
    void OnDisplayData(const UserDisplayDataResponse& answer);
    void OnDisplayError(const RequestError& error);
    /// An outstanding standings request is over, with an answer or without: validation and polling go on.
    void StandingsSettled(int64_t identifier);
    void ReleaseStandingsRequests();
    bool BonusWindowExists() const;
    bool TryGetTournamentBonusData(const RealtimeTournamentData& tournament,
                                   const std::vector<ConfigWrapper::TournamentBonusData>& list, int offset,
                                   ConfigWrapper::TournamentBonusData& entry, int64_t defaultPoints) const;
    int TryGetTierIndex(const RealtimeTournamentData& tournament,
                        const std::vector<ConfigWrapper::TournamentBonusData>& list, int offset) const;
    bool TryGetTournamentBonusTierRewards(const RealtimeTournamentData& tournament,
                                          const std::vector<ConfigWrapper::TournamentBonusData>& all,
                                          std::vector<ConfigWrapper::TournamentBonusData>& tierEntries,
                                          int offset) const;
    bool TryGetTournamentBonusReward(const RealtimeTournamentData& tournament, bool inclusive,
                                     const std::vector<ConfigWrapper::TournamentBonusData>& list,
                                     ConfigWrapper::TournamentBonusData& entry) const;
    bool TryGetSpecificTournamentBonusReward(const RealtimeTournamentData& tournament, int target, int offset,
                                             const std::vector<ConfigWrapper::TournamentBonusData>& list,
                                             ConfigWrapper::TournamentBonusData& entry) const;
    /// Whether the bonus entry at `collected` is due, with what it pays.
    bool DueBonusEntry(const RealtimeTournamentData& tournament,
                       const std::vector<ConfigWrapper::TournamentBonusData>& list, int collected,
                       TournamentBonusBarData& bar) const;

    Inject<SignalBus> _signals;
    Inject<Library> _data;
    Inject<UiOrchestrator> _orchestrator;
    Inject<SpinSettings> _spinSettings;
    Inject<IServer> _server;
    Inject<RealtimeTournamentSettings> _tournamentSettings;
    Inject<RealtimeTournamentBuild> _build;
    Inject<BuildInfo> _buildInfo;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<PlayerCurrencyService> _playerCurrencyService;
    Inject<IChests> _chests;
    Inject<InteractionMutex> _mutex;
    Inject<DataLoader> _dataLoader;
    Inject<EventQueue> _eventQueue;
    Inject<SectionsState> _sectionsState;
    Inject<TrophyService> _trophies;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<AllScreenAnimationsController> _allScreenAnimations;
    Inject<EventService> _eventService;
    Inject<CurrencyAdjustmentService> _currencyAdjustment;
    Inject<ConfigManifestService> _configManifestService;
    Inject<EventConfigService> _eventConfigService;

    Async<> EndPointAnimation(bool heldBefore);
    Async<> _pointAnimationEnd;
    std::vector<int64_t> _forceClosedTournaments;
    std::vector<int64_t> _finalizingTournaments;
    std::vector<int64_t> _validatedTournamentUsers;
    std::vector<TournamentSmallData> _alreadyClaimedTournaments;
    bool _tournamentsValidated = false;
    int _lastRankForTelemetry = 0;
    int _pointsGained = 0;
    int64_t _lastOpponentRefresh = 0;
    bool _pointRefreshInProgress = false;
    bool _attacking = false;
    bool _raiding = false;
    std::vector<PlayerCurrency> _failedTournamentBonusRewards;
    /// The start-up rewards: their tournament and how many entries they stand for, counted once paid.
    int _pregameIdentifier = 0;
    int _pregameEntries = 0;
    bool _validateRewards = false;
    bool _rewardsChecked = false;
    bool _realFlow = false;
    bool _needToShowTierInfoNotification = false;
    bool _needRankAnimation = false;
    bool _animateRankAnimation = false;
    int64_t _lastActiveTournament = -1;
    int _tournamentOpponentUpdating = -1;
};
