#pragma once

#include "data/kinds/TlEventType.h"

#include <vector>

class JsonMapper;

/// The points that the stages of one type of event ask for.
struct EventStageData {
    int ID = 0;
    TlEventType Type = TlEventType::None;
    std::vector<int> Amounts;
    std::vector<int> MinAmounts;
    std::vector<int> Joined;

    void Map(JsonMapper& m);
};
