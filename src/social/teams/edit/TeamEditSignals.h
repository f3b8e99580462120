#pragma once

#include <memory>

struct RegionEntryViewData;

/// The player chose a badge in the badge chooser.
struct TeamBadgeChosenSignal {
    int BadgeId = 0;
};

/// The player chose a country in the region selector.
struct RegionChosenSignal {
    std::shared_ptr<RegionEntryViewData> Region;
};
