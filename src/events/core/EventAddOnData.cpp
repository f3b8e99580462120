/*
 * Builds an event's add-on from its JSON, where a missing field falls back to a default rather
 * than failing the read.
 */
#include "events/core/EventAddOnData.h"

#include "engine/json/JsonMapper.h"

EventAddOnData EventAddOnData::Deserialize(const Json& json) {
    EventAddOnData addOn;
    addOn.AlternativeEvent = json["AlternativeEvent"].TryBool(false);
    for (const Json& window : json["AddOn"].Items()) {
        const AddonTime time{.Delay = window["Delay"].TryLong(0), .Duration = window["Duration"].TryLong(0)};
        // A window that lasts no time is dropped, while a delay of 0 is kept.
        if (time.Duration != 0)
            addOn.AddOnTimes.push_back(time);
    }
    ReadJson(json, addOn.Configs);
    return addOn;
}
