#pragma once

#include <cstdint>
#include <vector>

class JsonMapper;

struct SimpleBingoItem {
    int Id = 0;
    int Amount = 0;

    SimpleBingoItem() = default;
    SimpleBingoItem(int id, int amount) : Id(id), Amount(amount) {}

    bool operator==(const SimpleBingoItem&) const = default;
    void Map(JsonMapper& m);
};

/// The player's team bingo in the saved profile: the collection, their own points, and when a number was last called
/// and the team reminder last checked.
struct BingoEventCache {
    std::vector<SimpleBingoItem> Items;
    int ItemGroupId = 0;
    int64_t MyEventPoints = 0;
    /// Unix seconds.
    int64_t LastCallTime = 0;
    /// Unix seconds.
    int64_t LastReminderTime = 0;

    void Map(JsonMapper& m);
};
