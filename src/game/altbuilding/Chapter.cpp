/*
 * Maps a chapter's fields both ways; reading starts with engaged bonus rewards, and writing leaves
 * out null ones.
 */
#include "game/altbuilding/Chapter.h"

#include "engine/json/JsonMapper.h"
#include "game/altbuilding/RotatedTasks.h"

void Chapter::Map(JsonMapper& m) {
    if (m.IsReading())
        ClaimedBonusRewards.emplace();
    m("Chapter", ChapterId);
    m.With("Tasks", Tasks, RotatedTasks());
    m("Status", Status);
    m("CharacterId", CharacterId);
    m.OmitIfNull("BonusRewards", ClaimedBonusRewards);
}
