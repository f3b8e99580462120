#pragma once

#include "engine/base/Enum.h"

class JsonMapper;

/// The six orders of collected fields.
NAMED_ENUM(TolGoodsOrderType, FirstOrder = 0, SecondOrder, ThirdOrder, FourthOrder, FifthOrder, SixthOrder);

/// One order: claimable once `Amount` fields have been collected since the last claims.
struct TolGoodsOrdersData {
    /// `Type` + 1.
    int ID = 0;
    TolGoodsOrderType Type = TolGoodsOrderType::FirstOrder;
    int Amount = 0;
    /// Shown only: the wallet has no rubies.
    int RubyReward = 0;

    bool operator==(const TolGoodsOrdersData&) const = default;
    void Map(JsonMapper& m);
};
