#pragma once

#include "data/kinds/ChestType.h"

class JsonMapper;

/// The chests that were won but not yet opened, oldest first.
struct UnclaimedChestCache {
    std::vector<ChestType> Chests;

    void Map(JsonMapper& m);
};
