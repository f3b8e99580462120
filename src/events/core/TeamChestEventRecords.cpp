/*
 * Reads a team chest's target and rewards, and the points of its members, with 0 for a missing
 * number.
 */
#include "events/core/TeamChestEventRecords.h"

#include "economy/RewardLists.h"
#include "engine/json/Json.h"

TeamChestEventAddOnData TeamChestEventAddOnData::Deserialize(const Json& json) {
    return {.MaxProgress = json["MaxProgress"].TryInt(0),
            .Rewards = RewardLists::Read(json["Rewards"], {.NeedsAmount = true})};
}

TeamChestEventProgressData TeamChestEventProgressData::ParseEventProgressData(const Json& record) {
    TeamChestEventProgressData progress{.CurrentPoints = record["CurrentPoints"].TryInt(0)};
    // Assignment overwrites, so a user listed twice with 5 and then 8 points ends with 8.
    for (const Json& contributor : record["Contributors"].Items())
        progress.Contributors[contributor["UserId"].ToPlainText()] = contributor["Points"].TryInt(0);
    return progress;
}
