#pragma once

#include "engine/base/TypeId.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class HttpHeaders;
class Json;
class Library;

/// A figure of the player's that the hub shows to others and that a feature keeps: it goes out in a header of its own
/// when the connection is built, and among the stats that `ConnectionService::UpdateStats` sends. The feature registers
/// it from its own folder, with a reader of its saved records:
///
///     REGISTER_HUB_FIGURE({.Header = "X-Spinner-Stars", .Stat = "Stars", .Read = &CountStars});
struct HubFigure {
    /// The connection's header that carries it.
    std::string Header;
    /// Its key among the stats, as a record's field is named (the wire lowers its first letter).
    std::string Stat;
    /// 0 when the feature has no record of it.
    int64_t (*Read)(Library& data) = nullptr;
};

namespace HubFigures {

void Add(HubFigure figure);
/// In the order of registration.
const std::vector<HubFigure>& All();

/// Sets each figure's header, with the figure as it reads now.
void AddHeaders(HttpHeaders& headers, Library& data, std::span<const HubFigure> figures = All());
/// Sets each figure among the stats, whose keys are still as the records name them.
void AddStats(Json& stats, Library& data, std::span<const HubFigure> figures = All());

} // namespace HubFigures

#define REGISTER_HUB_FIGURE(...) RUN_AT_STARTUP(HubFigures::Add(HubFigure __VA_ARGS__))
