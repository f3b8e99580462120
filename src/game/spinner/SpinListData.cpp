/*
 * Turns the JSON of a predefined spin list into SpinData records. Map takes the spins in order,
 * ReadSpin builds each one, and ReadReels accepts both notations for the reels.
 */
#include "game/spinner/SpinListData.h"

#include "engine/base/Parse.h"
#include "engine/base/Strings.h"
#include "engine/json/JsonMapper.h"
#include "game/attack/overrides/VictimOverrideData.h"

namespace {

/// An array of numbers, or one text of numbers between commas. What is not a number is `None`.
std::vector<SpinResultType> ReadReels(const Json& json) {
    std::vector<int> values;
    if (json.IsArray()) {
        for (const Json& item : json.Items())
            values.push_back(item.TryInt());
    } else if (json.IsString()) {
        // An unreadable part becomes 0 rather than being dropped, so "1, x, 2" gives 1, 0, 2 and
        // the last reel keeps its place.
        for (const std::string_view part : Split(json.TryString(), ','))
            values.push_back(ParseInt(Strings::Trim(part)).value_or(0));
    }
    std::vector<SpinResultType> reels;
    for (const int value : values)
        reels.push_back(static_cast<SpinResultType>(value));
    return reels;
}

SpinData ReadSpin(const Json& json) {
    return {.ID = json["ID"].TryInt(),
            .Reels = ReadReels(json["R"]),
            .AnimationType = json["AT"].TryInt(),
            .VictimOverrideData = std::make_shared<VictimOverrideData>(VictimOverrideData::Deserialize(json))};
}

} // namespace

void SpinListData::Map(JsonMapper& m) {
    if (!m.IsReading())
        return;
    m("LID", ID);
    // Emptied first so that reading into a filled record replaces its spins instead of adding to
    // them.
    SpinDatas.clear();
    for (const Json& spin : m.Source()["SL"].Items())
        SpinDatas.push_back(ReadSpin(spin));
}
