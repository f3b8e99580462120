#pragma once

#include "data/records/EventPointTargetSpinConfig.h"
#include "data/records/EventStageSlice.h"

#include <cstdint>
#include <optional>
#include <string>

NAMED_ENUM(SpinStrategy, None = 0, CoinsPaid, CoinsFree, EventHard, EventLargeStage, EventSmallBatch,
           IconEventAdvanced);

/// Which strategies of the spin generator are running, and how far each has come.
struct PlayerSpinState {
    /// Only `LastTimeGaveEnergy` is saved; the budget is worked out again after a load.
    struct FreeState {
        int64_t CoinsLeftToEarn = 0;
        int64_t TotalCoinsTarget = 0;
        int64_t TotalEarnedCoins = 0;
        int BatchNumber = 0;
        int64_t EnergySpent = 0;
        /// In ticks of local time.
        int64_t LastTimeGaveEnergy = 0;
        int64_t TargetCoinsPerEnergy = 0;

        void Map(JsonMapper& m);
    };

    struct PaidState {
        int64_t StartCoins = 0;
        int64_t StartEnergy = 0;
        int64_t RemainingCoins = StartCoins;
        int64_t RemainingEnergy = StartEnergy;
        int64_t EnergyGiven = 0;
        int64_t EnergyToGive = 0;

        std::string ToShortString() const;
        void Map(JsonMapper& m);
    };

    struct EventState {
        EventStageSlice Address;

        void Map(JsonMapper& m);
    };

    struct EventSmallBatchState {
        EventStageSlice Address;
    };

    struct EventPointState {
        EventPointTargetSpinConfig Config;
        EventStageSlice Address;

        void Map(JsonMapper& m);
    };

    struct FestivalEventState {
        EventStageAddress Address;
        /// The position in the festival's scripted spins.
        int64_t SpinIndex = 0;

        void Map(JsonMapper& m);
    };

    SpinStrategy Active = SpinStrategy::None; ///< Not saved.
    std::optional<EventState> EventHard;
    FreeState Free;
    std::optional<PaidState> Paid;
    std::optional<EventPointState> EventPoint;
    std::optional<EventSmallBatchState> EventSmallBatch; ///< Not saved.
    std::optional<FestivalEventState> FestivalState;

    void Map(JsonMapper& m);
};
