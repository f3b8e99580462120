#pragma once

#include "engine/di/Inject.h"
#include "treeoflife/TolResourceProgress.h"

#include <vector>

class Library;
class Random;
struct TolGoodsFieldData;
struct TolServiceSettings;

/// Draws the goods of new fields from the weighted table.
class TolResourceDistributor {
public:
    static constexpr int FieldCount = 5;

    /// One row's share of the weight scale: the draws from `ProbFrom` up to, not including, `ProbTo`.
    struct ItemProbability {
        int Type = 0;
        int Amount = 0;
        int ProbFrom = 0;
        int ProbTo = 0;

        bool operator==(const ItemProbability&) const = default;
    };

    /// Five fresh fields, without cars. Nothing when the table is empty.
    std::vector<TolResourceProgress> Refresh();
    /// Five empty fields. Nothing when the table is empty.
    std::vector<TolResourceProgress> Clear();

    std::vector<TolGoodsFieldData> GetGoodsFieldDatas() const;
    /// The highest start progress of a fresh field, in percent, not included.
    int GetMaxProgress() const;
    void CalculateTotalWeight(const std::vector<TolGoodsFieldData>& rows);
    static std::vector<ItemProbability> GetGoodsProbabilities(const std::vector<TolGoodsFieldData>& rows);
    /// The band that holds the draw: each runs from its start up to, not including, its end.
    static const ItemProbability* FindBand(const std::vector<ItemProbability>& items, int draw);
    /// The row of the next draw; the first row for a draw outside every band. `items` must not be empty.
    ItemProbability GetItem(const std::vector<ItemProbability>& items);
    /// From `min` up to, not including, `max`.
    int Random(int min, int max);

private:
    Inject<Library> _data;
    Inject<TolServiceSettings> _tolSettings;
    Inject<class Random> _randomizer;
    int _totalProbabilityWeight = 0;
};
