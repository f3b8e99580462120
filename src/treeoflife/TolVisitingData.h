#pragma once

#include "engine/system/DateTime.h"
#include "treeoflife/TolResourceProgress.h"

#include <string>
#include <vector>

class JsonMapper;

/// Another player's tree: its fields and its owner. `Created` is the minimum date until the tree is loaded.
struct TolVisitingData {
    std::vector<TolResourceProgress> Resources;
    DateTime Created;
    std::string UserId;

    /// The fields where that user's cars are visiting, in field order.
    std::vector<TolResourceProgress> CollectingList(const std::string& userId) const;
    void Map(JsonMapper& m);
};
