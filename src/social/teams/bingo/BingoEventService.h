#pragma once

#include "engine/async/Async.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "engine/system/DateTime.h"
#include "social/teams/HeardTeamPoints.h"
#include "social/teams/bingo/BingoRecords.h"
#include "social/teams/section/TeamsTabType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class EventQueue;
class ToolboxService;
class ConnectionService;
class IChapterAssets;
class IChests;
class PlayerCurrencyService;
class DataLoader;
class EventService;
class Library;
class ListRandom;
class Random;
class SignalBus;
class TeamEventService;
class TeamTournamentService;
class TeamsService;
struct ApplicationPausingSignal;
struct BingoEventAddOnData;
struct BingoEventCache;
struct BingoEventProgressData;
struct EventState;
struct UiBlueprintData;
struct UserData;

/// The rules of the team bingo that do not need its window. It keeps the saved card and collection on the running
/// event and the player's team, makes cards and the order of their numbers (a busy team makes games shorter), sends
/// the player's points in batches every 4 seconds, reports each turned-in set, and turns the other members' points
/// into free numbers: once at start-up for the time away, and all along while the player is online.
class BingoEventService final : public Owner, public IInitializable, public ITickable {
public:
    static constexpr float ONLINE_COEF_NUMBER_CONVERSION = 0.25f;
    static constexpr float OFFLINE_COEF_NUMBER_CONVERSION = 0.25f;
    static constexpr int OFFLINE_MAX_NUMBERS_GIFTED = 5;
    static constexpr int ONLINE_ELSEWHERE_MAX_NUMBERS_GIFTED = 5;
    static constexpr int ONLINE_GIFTING_BASE_INTERVAL_SECONDS = 8;
    static constexpr float ONLINE_GIFTING_SPEEDUP_COEF = 0.25f;
    static constexpr int MIN_WIN = 65;
    static constexpr int MAX_WIN = 90;
    /// Twice the 51 numbers off the card are spare numbers enough for this.
    static constexpr int MAX_WIN_LIMIT = 102;
    static constexpr int WEIGHT_RESET_IN = 2;
    static constexpr int MAX_STEPS_TO_REMOVE = 20;
    static constexpr int ACTIVITY_CUTOFF = 1000;
    static constexpr int ACTIVITY_PERIOD_TO_CONSIDER = 5;
    static constexpr int NumberedCells = 24;
    static constexpr int MaxNumbersOffered = 5;
    static constexpr int MaxRecentCallers = 20;
    static constexpr int MilestoneCount = 666;
    static constexpr double BatchSeconds = 4;

    struct TimedPoints {
        int64_t Points = 0;
        int64_t Timestamp = 0;
    };

    /// The numbers of one call, in calling order.
    struct CallResult {
        std::vector<int> Hits;
        std::vector<int> Misses;
    };

    struct LeaderData {
        std::shared_ptr<UserData> User;
        int64_t Points = 0;
        bool Me = false;
    };

    static constexpr int64_t DefaultBingoCollectionCoins = 25000;

    void Initialize() override;
    void Tick() override;

    std::shared_ptr<BingoEventCache> Cache() const;
    const BingoEventAddOnData* AddOn() const;
    /// The team's live progress in the running bingo; null when none runs.
    BingoEventProgressData* Progress() const;
    bool IsActive() const;

    void TryReset();
    void ResetCache(bool softReset, bool semiHardReset);
    void ValidateBingoEventCache();
    void TryRefreshProfileDataAndCheckEvent();
    void LoadComplete();
    /// True when a new card was made.
    bool TryGenerateGameAndPlayableSequence(bool force);
    std::vector<int> GenerateBoardNumbers();
    void AddPointsToBatch(int delta) { _batchPointsDelta += delta; }
    void ClearBatch() { _batchPointsDelta = 0; }
    int Batch() const { return _batchPointsDelta; }
    void TrySendBatches();
    void UpdateEventMilestone();
    void UpdateLatestPoints(int64_t latestTeamPoints);
    int CurrentAdvisableGameLengthDelta() const { return _currentAdvisableGameLengthDelta; }
    void StartupHandleOfflineFlow();
    bool GetBingoNumbersEarnedOffline(int& earned) const;
    bool GetBingoNumbersEarnedOnline(int& earned) const;
    void UpdateOnlineNumbersGifted(const std::string& userId, int64_t pointsDiff);
    bool IsGameFinished() const;
    /// Bingo animations play only while the bingo tab is in front.
    bool IgnoreAnim() const { return _selectedTab != TeamsTabType::BingoEvent; }
    int GetItemCountById(int id) const;
    int GetPayoutItemCountById(int id) const;
    void GiftBingoItem(const BingoItem& item);
    bool IsFullItemSetAvailable() const;
    void SubtractFullItemSet();
    int GetNextGiftableItemId(bool justBrowsing);
    void TryGenerateItemGiftList();
    BingoItem GetBingoItemById(int id) const;
    LeaderData GetLeader() const;
    std::vector<std::shared_ptr<UserData>> GetBingoTop5() const;
    void SetRandomGifterForNumber(int number, bool giveMeLatestActiveCaller);
    void SetRandomTop5GifterForNumber(int number);
    bool GetRandomGiftersForChips(int chipAmount, std::vector<std::shared_ptr<UserData>>& userDatas);
    bool GetRandomTop5GiftersForChips(int chipAmount, std::vector<std::shared_ptr<UserData>>& userDatas);
    /// Calls `count` numbers of the sequence. Numbers that the team earned count only their hits, and each hit cell
    /// names a giver: one of the top five, or else of the recent callers.
    CallResult CallNumbers(int count, bool winningNumbersOnly, bool top5);
    /// The player's own call of up to `bet` numbers, paid with team tokens; nothing when no token or number is left.
    /// The points go into the batch.
    CallResult CallWithTokens(int bet);
    /// The coins of a turned-in set in the latest unlocked chapter: the last row when no row names it.
    bool GetBingoRewardConfig(std::optional<int> chapterId, int64_t& coins) const;
    int64_t CollectionCoins() const;
    /// Turns in a full set: its coins, and a toolbox while the building event runs, else a gold chest. The set is
    /// counted and reported to the team, and the team's chat hears of it. Nothing without a full set.
    int64_t ClaimFullItemSet();

    /// The player's own points over those of the team's other members.
    int GetMyRank() const;

    bool Paused = false;

private:
    Async<> BatchRoutine();
    void RepairCache();
    /// Puts back what the hub told since, where a reload brought older points.
    void KeepHeardPoints();
    std::shared_ptr<EventState> State() const;
    std::vector<std::shared_ptr<UserData>> OtherMembers() const;
    std::shared_ptr<UserData> RandomOther();
    void InsertSpareNumber(std::vector<int>& spareA, std::vector<int>& spareB);
    std::string MyUserId() const;
    int CardIndexOf(int number) const;

    Inject<Library> _library;
    Inject<EventService> _events;
    Inject<TeamsService> _teams;
    Inject<TeamTournamentService> _teamTournament;
    Inject<TeamEventService> _teamEvents;
    Inject<ConnectionService> _connection;
    Inject<DataLoader> _dataLoader;
    Inject<SignalBus> _signal;
    Inject<BingoEventSettings> _settings;
    Inject<UiBlueprintData> _blueprints;
    Inject<Random> _random;
    Inject<ListRandom> _listRandom;
    Inject<PlayerCurrencyService> _currency;
    Inject<IChests> _chests;
    Inject<ToolboxService> _toolboxes;
    Inject<EventQueue> _eventQueue;
    Inject<IChapterAssets> _chapters;

    int _batchPointsDelta = 0;
    std::vector<TimedPoints> LatestPoints;
    int64_t _pointsEarnedInLastPeriod = 0;
    int _currentAdvisableGameLengthDelta = 0;
    bool _validating = false;
    bool _loaded = false;
    DateTime _lastTimeProfileFetched;
    int _timesProfileTriedFetching = 0;
    TeamsTabType _selectedTab = TeamsTabType::None;
    /// What the hub's pushes told of the team's bingo points, put back over a reload's older figures.
    HeardTeamPoints _heard;
    Async<> _batchRoutine;
};
