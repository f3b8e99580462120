/*
 * Maps the building progress to and from JSON, passing the chapter repository through a plain
 * list.
 */
#include "data/profile/AltPlayerData.h"

#include "engine/json/JsonMapper.h"

void AltPlayerData::Map(JsonMapper& m) {
    auto chapters = Chapters.GetInnerList();
    m("Chapters", chapters);
    if (m.IsReading())
        Chapters.AddRange(chapters);
    m("LastDialog", LastDialog);
    m("Tutorial", Tutorial);
    m("ClaimedFameLevel", ClaimedFameLevel);
}
