#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "engine/base/Math.h"

#include <vector>

struct FameBadgeIconVisual {
    int PathId = 0;
    SpriteSheetAddress Address;
};

struct AltBuildingFameSettings {
    std::vector<FameBadgeIconVisual> BadgeIconVisuals = {
        {1, {"fame", "bronze"}}, {2, {"fame", "silver"}}, {3, {"fame", "gold"}}, {4, {"fame", "crown"}}};
    /// Tasks pay no fame until this many are done.
    int FameBadgeTasksRequired = 0;

    /// Empty for an unknown id.
    SpriteSheetAddress GetBadgeIcon(int pathId) const;
};

struct AltBuildingSettings {
    int NumMaxDamagedBuildings = 5;
    /// For each chapter; the last serves all later ones.
    std::vector<int> TicketsForTask = {1};
    AltBuildingFameSettings FameSettings;

    int MinNumTasksForCompleteAll = 7;
    int MaxNumTasksForCompleteAll = 20;
    int MinNumTicketsForCompleteAll = 115;
    int MinNumTicketsForCompleteAllBoardGameGroup = 90;

    // The buttons on the decorations.
    Color AvailableIconColor{1, 1, 1, 1};
    Color AvailableBgColor{.42f, .8f, .18f, 1};
    Color NotAvailableIconColor{1, 1, 1, .7f};
    Color NotAvailableBgColor{.62f, .59f, .7f, 1};
    Color RemoveTaskIconColor{1, 1, 1, 1};
    Color RemoveTaskBgColor{.95f, .35f, .4f, 1};
    Color NotAvailableRemoveTaskIconColor{1, 1, 1, .7f};
    Color NotAvailableRemoveTaskBgColor{.62f, .59f, .7f, 1};
    Color BuiltIconColor{1, 1, 1, 1};
    Color BuiltBgColor{.62f, .48f, .92f, .85f};
    Color NextIconColor{1, 1, 1, 1};
    Color NextBgColor{1, .74f, .2f, 1};
};
