/*
 * Plain data records without methods, in which free and paid generation keep separate inputs
 * around one shared part. `ConstGenerationState` holds what both modes need, the two
 * `GenerationDataFull` records pair it with the inputs of their mode, and the requests wrap that
 * pair with an `ID` that the responses carry too. Batches travel both ways as `SpinGenData`: a
 * follow-up request lists them in `NextOnes`, a response returns them in `Spins`. Numbers start at
 * 0 and flags at false, so a field nobody sets reads as that.
 */
#pragma once

#include "economy/records/SpinResult.h"
#include "game/spinner/generation/SpinRewardSettings.h"

#include <cstdint>
#include <vector>

/// What a server would take and give if it generated the batches. The endpoints are in `Api` (`SpinGenInitFree`,
/// `SpinGenInitPaid`, `SpinGenFree`, `SpinGenPaid`), but the game generates every batch itself and sends none.
namespace SpinGeneration {

// `SpinGeneratorNew` fills this with designated initializers, which C++ accepts only in
// declaration order, so reordering fields here can break those assignments. Coin batches set
// sizes, rewards, energy and bet; random and defined sizes set just the two sizes.
struct SpinGenData {
    std::vector<SpinResult> Spins;
    SpinRewardSettings BaseRewards;
    int CalculatedBatchSize = 0;
    // The calculated size after the energy limit: 14 calculated with energy for 9 spins gives 9.
    int CappedSize = 0;
    double AttackProbability = 0;
    int64_t EnergyRemaining = 0;
    // Coin batches store the bet value itself here.
    int BetIndex = 0;
    // Counted before the batch is played, so the batch's own spins are still included.
    int64_t SpinsLeft = 0;
    bool LastRaid = false;
    int64_t CoinsPerEnergy = 0;
};

struct BonusEnergyConfig {
    double Coef1 = 0;
    double Coef2 = 0;
    double Coef3 = 0;
    double Coef4 = 0;
    double Coef5 = 0;
    double Coef6 = 0;
};

struct ConstGenerationState {
    bool RaidBlock = false;
    int VillageLevel = 0;
    int BetValue = 0;
    int64_t RemainingPlayerEnergy = 0;
    int64_t EnergyPerSpin = 0;
    bool CanCarrot = false;
    ::SpinRewardSettings SpinRewardSettings;
};

struct GenerationInputDataFree {
    int64_t RemainingCoins = 0;
    int64_t EnergySpentSinceLastShield = 0;
    double TimeMinutesSinceLastSession = 0;
    int64_t EnergyGiven = 0;
    int IapPurchasesDone = 0;
    int BatchNumber = 0;
    int EnergyStartBatch = 0;
    int EnergyBatchesBetween = 0;
    double ConfigDelayInMinutes = 0;
    int64_t ConfigEnergyToGive = 0;
};

struct GenerationInputDataPaid {
    int64_t RemainingCoins = 0;
    int64_t EnergyRemaining = 0;
    int64_t EnergySpentSinceLastShield = 0;
    int64_t EnergyToGive = 0;
    int64_t EnergyGiven = 0;
};

struct GenerationDataFullFree {
    ConstGenerationState ConstData;
    GenerationInputDataFree Specific;
};

struct GenerationDataFullPaid {
    ConstGenerationState ConstData;
    GenerationInputDataPaid Specific;
};

struct InitialRequestFree {
    int VillageLevel = 0;
    bool ApplyConfigModifier = false;
    double ConfigModifier = 0;
    int64_t EnergyNow = 0;
    int64_t CurrentCoinBalance = 0;
};

struct InitialRequestPaid {
    int VillageLevel = 0;
    bool ApplyConfigModifier = false;
    double ConfigModifier = 0;
    int64_t EnergyAcquired = 0;
    int64_t EnergyNow = 0;
    bool IsEnergyPack = false;
    int64_t PreviouslyUnusedBonusEnergy = 0;
    ::SpinGeneration::BonusEnergyConfig BonusEnergyConfig;
};

struct CombinedInitialRequestFree {
    int ID = 0;
    InitialRequestFree Initial;
    GenerationDataFullFree Data;
};

struct CombinedInitialRequestPaid {
    int ID = 0;
    InitialRequestPaid Initial;
    GenerationDataFullPaid Data;
};

struct GenerationRequestFree {
    int ID = 0;
    std::vector<SpinGenData> NextOnes;
    GenerationDataFullFree Data;
};

struct GenerationRequestPaid {
    int ID = 0;
    std::vector<SpinGenData> NextOnes;
    GenerationDataFullPaid Data;
};

struct SpinGenInitialData {
    int64_t Coins = 0;
    int64_t Energy = 0;
    int64_t BonusEnergy = 0;
    bool CanCarrot = false;
};

struct CombinedResponse {
    int ID = 0;
    SpinGenInitialData Initial;
    std::vector<SpinGenData> Spins;
};

struct GenerationResponse {
    int ID = 0;
    std::vector<SpinGenData> Spins;
};

} // namespace SpinGeneration
