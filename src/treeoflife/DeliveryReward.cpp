/*
 * Maps reward rows to JSON and finds the row for a spin count by exact match, not by range.
 */
#include "treeoflife/DeliveryReward.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(DeliveryRewardData, ID, SpinIndex, Type, Amount)

std::optional<DeliveryRewardData> CurrentReward(const std::vector<DeliveryRewardData>& rows, int spinIndex) {
    for (const DeliveryRewardData& row : rows)
        if (row.SpinIndex == spinIndex)
            return row;
    return std::nullopt;
}
