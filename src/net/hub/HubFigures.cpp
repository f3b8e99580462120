/*
 * Holds the features' figures in a list built on first use, so registration at startup works
 * whatever the order of source files.
 */
#include "net/hub/HubFigures.h"

#include "engine/json/Json.h"
#include "engine/net/Http.h"

#include <utility>

namespace HubFigures {

namespace {

std::vector<HubFigure>& Figures() {
    static std::vector<HubFigure> figures;
    return figures;
}

} // namespace

void Add(HubFigure figure) {
    // Growth can move the elements, so a span or reference taken from All() must not be kept
    // across this call.
    Figures().push_back(std::move(figure));
}

const std::vector<HubFigure>& All() {
    return Figures();
}

void AddHeaders(HttpHeaders& headers, Library& data, std::span<const HubFigure> figures) {
    for (const HubFigure& figure : figures)
        headers.Set(figure.Header, std::to_string(figure.Read(data)));
}

void AddStats(Json& stats, Library& data, std::span<const HubFigure> figures) {
    for (const HubFigure& figure : figures)
        stats.Set(figure.Stat, figure.Read(data));
}

} // namespace HubFigures
