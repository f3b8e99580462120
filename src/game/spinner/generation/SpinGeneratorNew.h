#pragma once

#include "engine/di/Inject.h"
#include "game/spinner/generation/SpinCalcResult.h"

#include <optional>
#include <vector>

class EventQueue;
class ListRandom;
class Random;

/// Makes a batch of spins at a time, shaped so that the coins follow a budget for the energy spent, offensive spins
/// come at a steady rate (mostly as a batch's last spin), and an event's batches bring the points it wants.
///
/// All counts are of spins at the bet: the energy allows `EnergyLeft / SpinBetValue` of them, "spins possible".
class SpinGeneratorNew {
public:
    /// Nothing for the type `None`, or for parameters of another generator. A batch may come out empty.
    std::optional<SpinCalcResult> Generate(const SpinGenerationRequest& request);
    /// From the server's configuration: a size below 1 leaves the built-in cap.
    void SetMaxBatchSizes(int maxBatchPaid, int maxBatchFree, bool forceOffensiveEnable);

    /// A weighted offensive triple; none in the rare case that the draw falls on the very end.
    std::optional<SpinResult> GetOffensiveSpin(bool canRaid);
    /// Spins that pay a few coins. None of them is a triple of an offensive or a prize symbol.
    void AddEmptySpins(int count, std::vector<SpinResult>& list);
    SpinResult GetEmptySpin();
    /// A spin that shows so many festival symbols, from 1 to 3.
    SpinResult GetFestivalSpin(int festCount);
    /// The spin of most points that stays below `needed`, which it takes off. `points` are multiplied by the bet.
    std::optional<SpinResult> GetFestivalSpin(int& needed, const SpinGenerationData::PointsEarning& points,
                                              IconFestSpinType allowed);
    static int GetEventPoints(const SpinResult& result, const Points& points);
    /// How many results from the first it takes for their points to bring `points` below 1.
    static std::optional<int> GetElementCountToMatchPoints(int points, const std::vector<SpinResult>& results,
                                                           const Points& eventPoints, int bet);
    int GetRandomRange(int start, int end);
    float GetRandom();

private:
    void FreeCoinBatch(const SpinGenerationData::CoinsFree& parameters, SpinCalcResult& calc);
    void PaidCoinBatch(const SpinGenerationData::CoinsPaid& parameters, SpinCalcResult& calc);
    void RandomSizeBatch(const SpinGenerationData::SimpleRandom& parameters, SpinCalcResult& calc);
    void DefinedSizeBatch(const SpinGenerationData::DefinedSize& parameters, SpinCalcResult& calc);
    void PointTargetBatch(const SpinGenerationData::EventPoints& parameters, SpinCalcResult& calc);
    void IconEventBatch(const SpinGenerationData::IconEventAdvanced& parameters, SpinCalcResult& calc);

    struct CoinBatch {
        int64_t SpinsPossible = 0;
        int CalculatedSize = 0;
        int Size = 0;
        double AttackProbability = 0;
    };
    CoinBatch SizeCoinBatch(int64_t energy, int bet, int64_t remainingCoins, const SpinRewardSettings& rewards,
                            int cap) const;
    /// Appends the batch's last spin; true when that is its forced raid.
    bool AddFinalSpin(const CoinBatch& batch, int threshold, bool raidBlock, int bet, std::vector<SpinResult>& list);
    int LargeCoinCount(int size);
    /// Appends the batch's large coins; answers how many.
    int AddLargeCoins(const CoinBatch& batch, std::vector<SpinResult>& spins);
    /// Fills the rest of a coin batch with empty spins, shuffles it, appends its last spin and describes it.
    struct CoinBatchEnd {
        int Rest = 0;
        int FinalThreshold = 0;
        bool RaidBlock = false;
        int Bet = 0;
        int64_t EnergyRemaining = 0;
    };
    void FinishCoinBatch(const CoinBatch& batch, const CoinBatchEnd& end, const SpinRewardSettings& rewards,
                         SpinCalcResult& calc);
    void AddOffensiveOrEmpty(bool canRaid, std::vector<SpinResult>& list);
    SpinResultType RandomFiller();
    SpinResultType RandomFestivalFiller();
    SpinResult TripleShuffle(const SpinResult& result);

    Inject<EventQueue> _eventQueue;
    Inject<Random> _random;
    Inject<ListRandom> _listRandom;
    int _maxBatchPaid = 0;
    int _maxBatchFree = 0;
    bool _forcedOffensiveEnabled = false;
};
