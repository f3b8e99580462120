#pragma once

#include "economy/records/SpinResult.h"
#include "engine/base/Enum.h"
#include "game/spinner/generation/SpinGenerationData.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

NAMED_ENUM(SpinGeneratorType, None = 0, CoinsFree, CoinsPaid, RandomSize, EventPointTarget, DefinedSize,
           IconEventAdvanced);

/// Which generator runs, on which parameters. They must be the record of that generator, or nothing is generated.
struct SpinGenerationRequest {
    using ParameterRecord = std::variant<std::monostate, SpinGenerationData::CoinsFree, SpinGenerationData::CoinsPaid,
                                         SpinGenerationData::SimpleRandom, SpinGenerationData::EventPoints,
                                         SpinGenerationData::DefinedSize, SpinGenerationData::IconEventAdvanced>;

    SpinGenerationRequest() = default;
    SpinGenerationRequest(SpinGeneratorType type, ParameterRecord parameters)
        : Type(type), Parameters(std::move(parameters)) {}

    SpinGeneratorType Type = SpinGeneratorType::None;
    ParameterRecord Parameters;

    /// Written as "Type" and "ParamSerialized", the JSON text of the parameters of the four generators that have one.
    void Map(JsonMapper& m);

private:
    std::string _paramSerialized;
};

/// How a batch was sized. The coin generators fill all of it; the others only the two sizes.
struct SpinGenData {
    SpinRewardSettings BaseRewards;
    /// Before the energy's limit, and after it.
    int CalculatedBatchSize = 0;
    int CappedSize = 0;
    /// About one spin in 1 / this is offensive.
    double AttackProbability = 0;
    int64_t EnergyRemaining = 0;
    /// The bet's value, despite the name.
    int BetIndex = 0;
    int64_t SpinsLeft = 0;
    /// The batch ends with its forced raid.
    bool LastRaid = false;

    void Map(JsonMapper& m);
};

/// One generated batch, dealt from the front.
struct SpinCalcResult {
    SpinGenerationRequest GenerationRequest;
    ::SpinGenData SpinGenData;
    std::vector<SpinResult> NextSpins;
    /// Nothing sets it.
    bool LastRaidDone = false;

    std::optional<SpinResult> Pop();
    bool IsEmpty() const { return NextSpins.empty(); }
    void Push(const std::vector<SpinResult>& spins) { NextSpins.insert(NextSpins.end(), spins.begin(), spins.end()); }
    void Clear() { NextSpins.clear(); }

    void Map(JsonMapper& m);
};

/// An offensive triple and how often it comes up.
struct WeightedSpin {
    SpinResult Spin;
    double Weight = 0;
};
