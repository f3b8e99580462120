#pragma once

#include "engine/di/Inject.h"

#include <vector>

class Library;
class Random;
struct TolExchangeOrderData;

/// Draws what a trade slot asks for: one pick more than the slot's number, each weighted by the slot's table rows.
class TolTradeGoodsDistributor {
public:
    /// `TolResources` values, one per unit, in pick order.
    std::vector<int> Refresh(int rowIndex);
    std::vector<TolExchangeOrderData> GetItemProbabilityData(int rowIndex) const;
    /// From `min` up to, not including, `max`.
    int Random(int min, int max);

private:
    Inject<Library> _data;
    Inject<class Random> _randomizer;
};
