#pragma once

#include "engine/base/TypeId.h"

#include <cstdint>

class Library;

/// A figure of the player's that the hub shows to others and that a feature keeps. The feature reads it for the hub
/// from its own folder, out of its saved records:
///
///     REGISTER_HUB_FIGURE(HubFigure::BingoCollections, [](Library& data) -> int64_t { ... });
enum class HubFigure { BingoCollections };

namespace HubFigures {

using Reader = int64_t (*)(Library& data);

void Add(HubFigure figure, Reader read);
/// 0 for a figure that no feature reads.
int64_t Read(HubFigure figure, Library& data);

} // namespace HubFigures

#define REGISTER_HUB_FIGURE(Figure, ...) RUN_AT_STARTUP(HubFigures::Add(Figure, __VA_ARGS__))
