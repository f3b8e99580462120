#include "treeoflife/trade/TolTradeGoodsDistributor.h"

#include "data/Library.h"
#include "engine/di/Service.h"
#include "engine/system/Random.h"
#include "treeoflife/trade/TolExchangeOrderData.h"

REGISTER_SERVICE(TolTradeGoodsDistributor);

std::vector<TolExchangeOrderData> TolTradeGoodsDistributor::GetItemProbabilityData(int rowIndex) const {
    std::vector<TolExchangeOrderData> rows;
    for (const auto& row : _data->GetAll<TolExchangeOrderData>())
        if (row->OrderRow == rowIndex)
            rows.push_back(*row);
    return rows;
}

std::vector<int> TolTradeGoodsDistributor::Refresh(int rowIndex) {
    struct Band {
        int Type;
        int From;
        int To;
    };
    std::vector<Band> bands;
    int sum = 0;
    for (const TolExchangeOrderData& row : GetItemProbabilityData(rowIndex)) {
        bands.push_back({row.Resource, sum, sum + row.Weight});
        sum += row.Weight;
    }
    std::vector<int> units;
    for (int pick = 0; pick <= rowIndex; ++pick) {
        const int draw = Random(0, sum);
        // Each good owns the draws from the start of its band up to its end: no draw is lost.
        for (const Band& band : bands)
            if (band.From <= draw && draw < band.To) {
                units.push_back(band.Type);
                break;
            }
    }
    return units;
}

int TolTradeGoodsDistributor::Random(int min, int max) {
    return _randomizer->Range(min, max);
}
