/*
 * Turns the weights of a slot's table rows into adjoining bands on a number line and draws goods
 * from it.
 */
#include "treeoflife/trade/TolTradeGoodsDistributor.h"

#include "data/Library.h"
#include "engine/di/Service.h"
#include "engine/system/Random.h"
#include "treeoflife/TolResourceDistributor.h"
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
    std::vector<TolResourceDistributor::ItemProbability> bands;
    int sum = 0;
    for (const TolExchangeOrderData& row : GetItemProbabilityData(rowIndex)) {
        // Each band starts where the last one ended. Weights 50, 30 and 20 give 0 to 50, 50 to 80
        // and 80 to 100, so a roll of 63 picks the second resource.
        bands.push_back({row.Resource, 0, sum, sum + row.Weight});
        sum += row.Weight;
    }
    std::vector<int> units;
    // The bands stay the same between picks, so one resource can come up several times. A roll
    // that finds no band adds no unit.
    for (int pick = 0; pick <= rowIndex; ++pick)
        if (const auto* band = TolResourceDistributor::FindBand(bands, Random(0, sum)))
            units.push_back(band->Type);
    return units;
}

int TolTradeGoodsDistributor::Random(int min, int max) {
    return _randomizer->Range(min, max);
}
