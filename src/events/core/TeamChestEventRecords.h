#pragma once

#include "data/currency/PlayerCurrency.h"

#include <map>
#include <string>
#include <vector>

class Json;

/// The add-on of a team chest event: the team's target, and what the chest holds.
struct TeamChestEventAddOnData {
    int MaxProgress = 0;
    std::vector<PlayerCurrency> Rewards;

    static TeamChestEventAddOnData Deserialize(const Json& json);
};

/// The points of the team's members in a team chest event.
struct TeamChestEventProgressData {
    /// Points by user id. Their sum is the team's progress.
    std::map<std::string, int> Contributors;
    /// The team's total as the server counted it.
    int CurrentPoints = 0;

    /// From the whole server record.
    static TeamChestEventProgressData ParseEventProgressData(const Json& record);
};
