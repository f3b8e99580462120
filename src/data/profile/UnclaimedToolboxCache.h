#pragma once

#include "engine/base/Enum.h"

class JsonMapper;

NAMED_ENUM(ToolboxType, None = 0, Basic = 1, Special = 2);

struct ToolboxData {
    ToolboxType Type = ToolboxType::None;
    int Amount = 0;
    int Goal = 0;
    int Current = 0;

    void Map(JsonMapper& m);
};

/// The toolboxes that were won but not yet opened.
struct UnclaimedToolboxCache {
    std::vector<ToolboxData> Toolboxes;

    void Map(JsonMapper& m);
};
