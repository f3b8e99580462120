/*
 * Creates and maps the device's list of announced stages, keeping it long enough for every
 * achievement type.
 */
#include "competition/achievements/NotificationPopupCache.h"

#include "data/kinds/AchievementType.h"
#include "engine/json/JsonMapper.h"

namespace {

size_t TypeCount() {
    return EnumValues<AchievementType>().size();
}

} // namespace

NotificationPopupCache NotificationPopupCache::Initial() {
    return {std::vector<int>(TypeCount(), 0)};
}

void NotificationPopupCache::Map(JsonMapper& m) {
    m("Achievements", Achievements);
    // A shorter saved list is padded with zeros; existing entries keep their values.
    if (m.IsReading() && Achievements.size() < TypeCount())
        Achievements.resize(TypeCount(), 0);
}
