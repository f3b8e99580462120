#pragma once

#include <span>

class Library;
struct EventConfig;

namespace ConfigWrapper {
struct CurrencyPack;
}

/// How the server's data replaces rows of the shipped tables, for the rest of the run.
/// Each starts from the table that is in the library now, and tells whether it has replaced it.
namespace TablePatches {

/// One pack that the shop cannot sell, or that holds nothing, rejects them all.
bool TryApplyCoinPacks(Library& library, std::span<const ConfigWrapper::CurrencyPack> packs);
bool TryApplyEventRewardConfig(Library& library, std::span<const EventConfig> configs);
/// Of two events of one type, the first gives the stages.
bool TryApplyEventStageConfig(Library& library, std::span<const EventConfig> configs);
bool TryApplyPyramidRewardConfig(Library& library, std::span<const EventConfig> configs);

} // namespace TablePatches
