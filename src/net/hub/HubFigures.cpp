#include "net/hub/HubFigures.h"

#include <utility>
#include <vector>

namespace HubFigures {

namespace {

std::vector<std::pair<HubFigure, Reader>>& Readers() {
    static std::vector<std::pair<HubFigure, Reader>> readers;
    return readers;
}

} // namespace

void Add(HubFigure figure, Reader read) {
    Readers().emplace_back(figure, read);
}

int64_t Read(HubFigure figure, Library& data) {
    for (const auto& [each, read] : Readers())
        if (each == figure)
            return read(data);
    return 0;
}

} // namespace HubFigures
