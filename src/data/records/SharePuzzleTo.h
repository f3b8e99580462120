#pragma once

#include "data/records/SharePuzzleData.h"
#include "engine/base/Enum.h"

#include <optional>
#include <string>

NAMED_ENUM(SharePuzzleSource, NotRelevant = 0, Gifts = 1);

/// Whom a piece goes to, and the piece to show first.
struct SharePuzzleTo {
    std::string UserId;
    std::string FbId;
    std::string Name;
    std::string LocalizedName;
    std::optional<SharePuzzleData> PuzzleData;
    SharePuzzleSource Source = SharePuzzleSource::NotRelevant;
};
