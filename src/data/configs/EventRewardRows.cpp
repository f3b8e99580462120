/*
 * Maps rows of event rewards to JSON, one kind with its coins spread over numbered columns.
 */
#include "data/configs/EventRewardRows.h"

#include "engine/base/Format.h"
#include "engine/json/JsonFields.h"

JSON_FIELDS(BaseEventWithoutLevels, ID, Coins, Energy, Chest, Shield)
JSON_FIELDS(BaseSingleTierEvents, ID, Type, Energy, Coins, Toolbox, TeamToken, Chest)

void BaseEventWithLevels::Map(JsonMapper& m) {
    MAP_FIELDS(m, ID, Energy, Chest, Shield);
    // The list must have its size before the loop: "Coins1" to "Coins3" make three slots, and slot
    // 0 takes "Coins1".
    if (m.IsReading())
        Coins.assign(std::ranges::count_if(m.Source().Members(),
                                           [](const JsonMember& column) { return column.Key.starts_with("Coins"); }),
                     0);
    for (size_t index = 0; index < Coins.size(); ++index)
        m(Format("Coins{}", index + 1), Coins[index]);
}
