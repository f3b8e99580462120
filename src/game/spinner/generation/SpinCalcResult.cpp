/*
 * Maps a generated batch and its request to JSON and deals the batch's spins from the front. A
 * request's parameters are first turned into text of their own, chosen by the generator's type.
 */
#include "game/spinner/generation/SpinCalcResult.h"

#include "core/extensions/ListExtensions.h"
#include "engine/json/JsonFields.h"

namespace {

template <class Record>
bool SerializeIf(const SpinGenerationRequest::ParameterRecord& parameters, std::string& text) {
    // If the variant holds another generator's record this is null, and the text keeps its
    // previous content.
    const auto* record = std::get_if<Record>(&parameters);
    if (record)
        text = ToJson(*record).ToText();
    return record != nullptr;
}

} // namespace

void SpinGenerationRequest::Map(JsonMapper& m) {
    if (!m.IsReading()) {
        switch (Type) {
        case SpinGeneratorType::CoinsFree:
            SerializeIf<SpinGenerationData::CoinsFree>(Parameters, _paramSerialized);
            break;
        case SpinGeneratorType::CoinsPaid:
            SerializeIf<SpinGenerationData::CoinsPaid>(Parameters, _paramSerialized);
            break;
        case SpinGeneratorType::RandomSize:
            SerializeIf<SpinGenerationData::SimpleRandom>(Parameters, _paramSerialized);
            break;
        case SpinGeneratorType::EventPointTarget:
            SerializeIf<SpinGenerationData::EventPoints>(Parameters, _paramSerialized);
            break;
        default: break;
        }
    }
    // Reading restores the type and the text only; `Parameters` is not rebuilt from the text.
    m("Type", Type);
    m("ParamSerialized", _paramSerialized);
}

JSON_FIELDS(SpinGenData, BaseRewards, CalculatedBatchSize, CappedSize, AttackProbability, EnergyRemaining, BetIndex,
            SpinsLeft, LastRaid)

std::optional<SpinResult> SpinCalcResult::Pop() {
    // An empty batch gives no spin, so callers can tell that it has run out.
    if (NextSpins.empty())
        return std::nullopt;
    return ListExtensions::Dequeue(NextSpins);
}

JSON_FIELDS(SpinCalcResult, GenerationRequest, SpinGenData, NextSpins, LastRaidDone)
