/*
 * Looks up a fame badge's sprite by path id in the configured list, where the first matching entry
 * wins.
 */
#include "game/altbuilding/AltBuildingSettings.h"

#include "engine/di/Service.h"

#include <algorithm>

REGISTER_SERVICE(AltBuildingSettings);

SpriteSheetAddress AltBuildingFameSettings::GetBadgeIcon(int pathId) const {
    const auto visual = std::ranges::find(BadgeIconVisuals, pathId, &FameBadgeIconVisual::PathId);
    return visual != BadgeIconVisuals.end() ? visual->Address : SpriteSheetAddress::Empty();
}
