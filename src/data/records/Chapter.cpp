/*
 * Maps a chapter to JSON, passing its tasks through RotatedTasks.
 */
#include "data/records/Chapter.h"

#include "data/records/RotatedTasks.h"
#include "engine/json/JsonMapper.h"

void Chapter::Map(JsonMapper& m) {
    // Reading starts from an empty list, so a save without "BonusRewards" still yields a list and
    // not a null.
    if (m.IsReading())
        ClaimedBonusRewards.emplace();
    m("Chapter", ChapterId);
    m.With("Tasks", Tasks, RotatedTasks());
    m("Status", Status);
    m("CharacterId", CharacterId);
    m.OmitIfNull("BonusRewards", ClaimedBonusRewards);
}
