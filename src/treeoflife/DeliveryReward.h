#pragma once

#include "data/records/TolResources.h"

#include <optional>
#include <vector>

class JsonMapper;

/// A gift of goods, due at a count of spins since the tree unlocked.
struct DeliveryRewardData {
    int ID = 0;
    int SpinIndex = 0;
    /// A `TolResources` value.
    int Type = 0;
    int Amount = 0;

    bool operator==(const DeliveryRewardData&) const = default;
    void Map(JsonMapper& m);
};

/// The first row due exactly at that spin index.
std::optional<DeliveryRewardData> CurrentReward(const std::vector<DeliveryRewardData>& rows, int spinIndex);

/// What the delivery popup shows.
struct DeliveryReward {
    TolResources Type = TolResources::GoldBar;
    int Amount = 0;

    bool operator==(const DeliveryReward&) const = default;
};
