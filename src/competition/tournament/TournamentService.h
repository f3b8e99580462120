#pragma once

#include "commerce/purchases/PurchaseFollowUps.h"
#include "competition/tournament/TournamentData.h"
#include "competition/tournament/TournamentSettings.h"
#include "data/configs/TournamentConfigs.h"
#include "economy/rewards/TournamentReward.h"
#include "economy/rewards/TournamentRewardItem.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "shell/history/HistorySources.h"
#include "shell/mechanic/IMainMechanic.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class AllScreenAnimationsController;
class IChests;
class ConfigManifestService;
class CurrencyAdjustmentService;
class CurrenciesEvents;
class DataLoader;
class EventConfigService;
class EventQueue;
class EventService;
class IFileSystem;
class IServer;
class InteractionMutex;
class Library;
class MainMechanicService;
class PersistentFolder;
class PlayerCurrencyService;
class PopupHistoryService;
class Resources;
class SignalBus;
class TournamentAdjuster;
class TournamentConfigService;
class UiOrchestrator;
struct CoinsGainedSignal;
struct SectionsState;
struct SpinSettings;
struct TaskCompletedSignal;

/// One row of a tournament's point values as the info windows show it.
struct TournamentInfoItemViewData {
    TournamentPointValue PointValue;
    bool Locked = false;
    std::string SpriteName;
    bool Disabled = false;
};

/// What the after-action check would open next.
NAMED_ENUM(TournamentFlowStep, None = 0, RankAnimation, BonusBarAnimation, BonusRewards, Claim, Leaderboard, Start,
           Selection);

/// Runs the classic tournaments: keeps the saved state in step with the offered tournaments at every load,
/// activates one and asks the server for its opponents, turns game actions into entry items and points, lets the
/// adjuster move the opponents, decides which tournament step follows an action, and pays the reward of the rank.
/// What the claim window shows and flies: the place, the reward of that place, and what was paid of it (nothing
/// when the tournament was claimed before, is missing from the profile, or could not be claimed).
struct TournamentWindowClaim {
    int Rank = 0;
    TournamentReward Reward;
    TournamentReward Paid;
    /// The saved record once it is claimed here, else the one the window was opened with.
    TournamentProgress Progress;
};

class TournamentService final : public Owner,
                                public IInitializable,
                                public ITournamentEntryListener,
                                public ITournamentHistory {
public:
    /// Seconds for which a claimed tournament keeps its badge.
    static constexpr int64_t AfterClaimBadgeSeconds = 60;
    /// In the last twenty minutes the final recalculation leaves the ranks alone.
    static constexpr int64_t NoDroppingSeconds = 1200;
    /// The game keeps this many of the server's opponents.
    static constexpr size_t OpponentCount = 49;

    void Initialize() override;

    // Start-up and validation.
    void ValidateTournaments();
    void MigrateTournamentUserData();
    void MigrateTournamentData();
    void VerifyTournaments();
    void GiveVillageUnclaimedPoints();

    // Queries.
    void GetTournamentSelectionList(std::vector<TournamentInfo>& buffer) const;
    /// The active record when valid, then the inactive ones. Pointers last until the profile changes.
    std::vector<TournamentProgress*> GetAllTournaments() const;
    TournamentProgress* GetActiveTournament(bool afterClaim = false) const;
    TournamentUserListData* GetTournamentUserData(const TournamentProgress* tournament) const;
    bool IsTournamentUsersSet(const TournamentProgress* tournament) const;
    bool TournamentHasOpponents(const TournamentProgress* tournament) const;
    int GetTournamentRank(const TournamentProgress* tournament) const;
    std::optional<TournamentInfo> GetTournamentInfoById(int tournamentId) const;
    bool GetUnclaimedtournament(int identifier, TournamentProgress*& progress) const;
    bool HasUnclaimedTournament(int identifier) const override {
        TournamentProgress* tournament = nullptr;
        return GetUnclaimedtournament(identifier, tournament);
    }
    int GetTournamentUnlockAmount(int moduleId) const;
    /// The player's spins have reached the unlock spins of "tournament".
    bool AreTournamentConditionsFulfilled() const;
    bool TournamentFinished(const TournamentProgress* tournament) const;
    bool TournamentWillAnimateRank() const { return _needRankAnimation; }
    bool CanAnimateTournamentRank() const { return _animateRankAnimation; }
    void ResetTournamentRankAnimation() { _needRankAnimation = _animateRankAnimation = false; }
    static int GetRewardListId(const TournamentProgress* tournament) {
        return tournament ? tournament->RewardModuleId : 0;
    }
    static int GetRewardListId(const TournamentInfo* tournament) { return tournament ? tournament->RewardList : 0; }
    static int GetBonusRewardListId(const TournamentProgress* tournament) {
        return tournament ? tournament->BonusRewardModuleId : 0;
    }
    bool AllTournamentsValidated() const { return _allTournamentsValidated; }
    int LastTournamentRank = 0;

    // Actions.
    void ActivateTournament(const TournamentInfo& tournamentInfo, bool generateUsers);
    void TryCreateUsersForTournaments(const std::vector<TournamentProgress*>& tournaments);
    void RewardAction(TournamentActionType action, bool withSpinBet, int64_t coinAmount, int multiplier);
    void CoinsGained(const CoinsGainedSignal& signal);
    void SubtaskCompleted();
    void UpdateEnergyUsed();
    void UpdateFromSignal();
    void UpdateTournamentData(TournamentProgress& tournament);
    void TryFinalCalculation(TournamentProgress& tournamentProgress);
    bool IsTournamentRankChanged(int& rankIncreased) const;
    void UpdateTournamentLastRank();
    void TrySendTelemetry(const TournamentProgress& tournament);

    // The after-action check.
    bool TryShowTournamentFlow(AutospinCondition& autospinCondition);
    /// The step that the check takes now, with its side effects; the record it concerns, if any.
    TournamentFlowStep NextTournamentStep(AutospinCondition& autospinCondition, TournamentProgress*& record);
    bool CheckTournamentTopRank(const TournamentProgress& tournament);
    bool CheckForTournamentPointAnimation(AutospinCondition& autospinCondition);

    // The bonus bar.
    bool CheckIfAddOnActiveNew(const TournamentProgress* tournament) const;
    bool TryGetTournamentBonusRewards(int listId, int identifier,
                                      std::vector<ConfigWrapper::TournamentBonusData>& tournamentBonusDatas) const;
    bool CheckTournamentBonusRewards(TournamentBonusBarData& rewardData) const;
    bool GetAndClaimTournamentBonusRewards(BonusRewardData& bonusData);
    /// The entries reached while the game was away wait for the start-up popup, and are not offered again before.
    bool StartUpRewardPending(const TournamentProgress& tournament) const;
    void VerifyPregameTournamentBonusRewards();
    bool TryShowPregameTournamentBonusRewards();
    /// Pays what the bonus reward popup shows, and counts the start-up rewards as collected only now.
    void PayTournamentBonusRewards(const BonusRewardData& rewards);
    bool CheckForTournamentBonusBarAnimation(AutospinCondition& condition, bool lockMutex);
    void GetBestBonusBarRewards(int listId, int identifier, std::vector<PlayerCurrency>& rewards) const;
    static int GetCurrentTierGifts(int rewardClaimed, std::vector<ConfigWrapper::TournamentBonusData>& allGifts,
                                   std::vector<ConfigWrapper::TournamentBonusData>& gifts);
    static int64_t GetTierMaxPoints(int tier, std::vector<ConfigWrapper::TournamentBonusData> allGifts);
    void UpdateBonusRewardCollected(int amount);
    const std::vector<PlayerCurrency>& FailedTournamentBonusRewards() const { return _failedTournamentBonusRewards; }

    // Finish, claim and rewards.
    bool TrySetTournamentJustFinished();
    void CheckActiveTournamentFinishing();
    bool IsScreenEmpty() const;
    void PreselectTournamentId(int tournamentId);
    void TournamentEntryBought() override;
    void ClaimTournament(TournamentProgress& tournament);
    /// The claim window's claim of a finished tournament: its saved record, found by the identifier of `shown`, is
    /// claimed and paid unless it is missing or was claimed before.
    TournamentWindowClaim ClaimFinishedTournament(const TournamentProgress& shown);
    std::optional<TournamentReward> CurrentReward(const TournamentProgress& tournament, int rank) const;
    std::optional<TournamentReward> CurrentReward(int listId, int identifier, const TournamentUserData& entry) const;
    /// None below rank 1; the empty reward beyond the last row.
    std::optional<TournamentReward> GetTournamentReward(int listId, int identifier, int rank) const;
    bool GiveReward(const std::optional<TournamentReward>& reward, int tournamentRank, bool& noChest);
    TournamentReward GetTournamentFirstPlaceReward(int listId, int identifier) const;
    static std::string GetTournamentTitle(TournamentSimpleType type);
    std::vector<TournamentRewardItemViewData> CreateRewardList(const std::optional<TournamentReward>& data,
                                                               bool useColor, bool fillWithEmpty) const;
    static std::vector<TournamentInfoItemViewData> CreateInfoItemViews(const TournamentDataSettings& dataSettings,
                                                                       const TournamentVisuals& visuals, bool locked);
    static bool UseAlternativeRewardScaling(const TournamentReward& data);
    int GetRequiredEnergy(int listId, int identifier, int index) const;
    TournamentDataSettings::MinMax GetTournamentExpectedPosition(int listId, int identifier, int energyUsed) const;

private:
    struct TempTournamentData {
        int Identifier = 0;
        int RewardListId = 0;
    };
    struct TournamentSmallData {
        int Identifier = 0;
        int64_t AfterClaimTimer = 0;
    };
    /// A due start-up reward: its entry and what it pays.
    struct PregameReward {
        int Identifier = 0;
        int Entries = 0;
    };

    std::shared_ptr<TournamentCacheData> Cache() const;
    std::shared_ptr<TournamentUsers> Users() const;
    bool IsOffered(int identifier) const;
    void CheckTournamentRewardConfigs(const std::vector<TournamentInfo>& offered);
    void CheckActiveTournamentValidation(const std::vector<TournamentInfo>& offered);
    void OnOpponents(const std::optional<std::vector<TournamentUserData>>& answer);
    void AllValidated();
    bool OpenWindow(TournamentFlowStep step, TournamentProgress* record);
    /// The entry due next of a bar, or none; `index` is its place in the bar.
    std::optional<size_t> DueBonusEntry(const TournamentProgress& tournament,
                                        const std::vector<ConfigWrapper::TournamentBonusData>& bar,
                                        int collected) const;

    Inject<Library> _library;
    Inject<SignalBus> _signal;
    Inject<IServer> _server;
    Inject<EventQueue> _eventQueue;
    Inject<Resources> _resources;
    Inject<IFileSystem> _files;
    Inject<PersistentFolder> _folder;
    Inject<TournamentSettings> _settings;
    Inject<TournamentConfigService> _config;
    Inject<TournamentAdjuster> _adjuster;
    Inject<EventConfigService> _eventConfig;
    Inject<SpinSettings> _spinSettings;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<PlayerCurrencyService> _currency;
    Inject<CurrencyAdjustmentService> _adjustment;
    Inject<EventService> _events;
    Inject<DataLoader> _dataLoader;
    Inject<InteractionMutex> _mutex;
    Inject<PopupHistoryService> _popupHistory;
    Inject<UiOrchestrator> _orchestrator;
    Inject<SectionsState> _sections;
    Inject<AllScreenAnimationsController> _animations;
    Inject<MainMechanicService> _mainMechanic;
    Inject<ConfigManifestService> _manifest;
    Inject<IChests> _chests;

    bool _allTournamentsValidated = false;
    int _lastRankForTelemetry = 0;
    bool _realFlow = false;
    bool _needRankAnimation = false;
    bool _animateRankAnimation = false;
    std::vector<TournamentSmallData> _alreadyClaimedTournaments;
    std::vector<int> _localShownTournamentHype;
    std::vector<PlayerCurrency> _failedTournamentBonusRewards;
    std::optional<PregameReward> _pregameReward;
    bool _validateRewards = false;
    bool _rewardsChecked = false;
    std::vector<TempTournamentData> _tempEmptyTournaments;
    std::vector<int> _finalCalculated;
};
