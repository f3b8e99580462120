/*
 * Draws new fields from a weighted table. GetGoodsProbabilities lays the weights end to end as
 * bands, CalculateTotalWeight stores the length of that scale, and GetItem draws a number on it
 * and looks up the band. The total is kept in the object, so it must be computed from the same
 * rows before GetItem is called, as Refresh and Clear do.
 */
#include "treeoflife/TolResourceDistributor.h"

#include "assets/settings/TolServiceSettings.h"
#include "data/Library.h"
#include "engine/di/Service.h"
#include "engine/system/Random.h"
#include "treeoflife/TolGoodsFieldData.h"

#include <cmath>

REGISTER_SERVICE(TolResourceDistributor);

std::vector<TolGoodsFieldData> TolResourceDistributor::GetGoodsFieldDatas() const {
    std::vector<TolGoodsFieldData> rows;
    for (const auto& row : _data->GetAll<TolGoodsFieldData>())
        rows.push_back(*row);
    return rows;
}

int TolResourceDistributor::GetMaxProgress() const {
    if (_tolSettings->MaxDeliverySeconds <= 0)
        return 0;
    // One car fills a field in MaxDeliverySeconds, so the start is limited to leave at least
    // MinDeliverySeconds of work for it. With 3600 and 14400 seconds the result is 75, and the
    // remaining 25 percent take one car 3600 seconds. A minimum above the maximum gives 0.
    const double share = 100.0 - _tolSettings->MinDeliverySeconds * 100.0 / _tolSettings->MaxDeliverySeconds;
    return static_cast<int>(std::floor(std::max(share, 0.0)));
}

void TolResourceDistributor::CalculateTotalWeight(const std::vector<TolGoodsFieldData>& rows) {
    _totalProbabilityWeight = 0;
    for (const TolGoodsFieldData& row : rows)
        _totalProbabilityWeight += row.Weight;
}

std::vector<TolResourceDistributor::ItemProbability>
TolResourceDistributor::GetGoodsProbabilities(const std::vector<TolGoodsFieldData>& rows) {
    std::vector<ItemProbability> items;
    int sum = 0;
    for (const TolGoodsFieldData& row : rows) {
        // Weights 5, 0 and 3 give the bands 0 to 5, 5 to 5 and 5 to 8, with the end left out. A
        // draw of 5 takes the third row, and a row of weight 0 is never drawn by its band.
        items.push_back({row.TolResource, row.Amount, sum, sum + row.Weight});
        sum += row.Weight;
    }
    return items;
}

TolResourceDistributor::ItemProbability TolResourceDistributor::GetItem(const std::vector<ItemProbability>& items) {
    const ItemProbability* band = FindBand(items, Random(0, _totalProbabilityWeight));
    // The first row steps in when no band holds the draw, for instance when all weights are 0.
    return band ? *band : items.front();
}

const TolResourceDistributor::ItemProbability*
TolResourceDistributor::FindBand(const std::vector<ItemProbability>& items, int draw) {
    // Half-open bands: every draw lands in exactly one row, the first one included.
    const auto band = std::ranges::find_if(
        items, [draw](const ItemProbability& item) { return item.ProbFrom <= draw && draw < item.ProbTo; });
    return band == items.end() ? nullptr : &*band;
}

int TolResourceDistributor::Random(int min, int max) {
    return _randomizer->Range(min, max);
}

std::vector<TolResourceProgress> TolResourceDistributor::Refresh() {
    const std::vector<TolGoodsFieldData> rows = GetGoodsFieldDatas();
    if (rows.empty())
        return {};
    const std::vector<ItemProbability> items = GetGoodsProbabilities(rows);
    CalculateTotalWeight(rows);
    std::vector<TolResourceProgress> fields;
    for (int index = 0; index < FieldCount; ++index) {
        // Each field is drawn on its own, so the same row can come up several times.
        const ItemProbability item = GetItem(items);
        const int progress = Random(0, GetMaxProgress());
        fields.emplace_back(index, static_cast<TolResources>(item.Type), item.Amount, static_cast<float>(progress));
    }
    return fields;
}

std::vector<TolResourceProgress> TolResourceDistributor::Clear() {
    const std::vector<TolGoodsFieldData> rows = GetGoodsFieldDatas();
    if (rows.empty())
        return {};
    const std::vector<ItemProbability> items = GetGoodsProbabilities(rows);
    CalculateTotalWeight(rows);
    std::vector<TolResourceProgress> fields;
    // An amount of 0 makes the constructor mark the field inactive and collected, whichever goods
    // are drawn.
    for (int index = 0; index < FieldCount; ++index)
        fields.emplace_back(index, static_cast<TolResources>(GetItem(items).Type), 0, 0.0f);
    return fields;
}
