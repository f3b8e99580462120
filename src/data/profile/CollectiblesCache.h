#pragma once

#include "data/records/SharePuzzleData.h"

#include <utility>
#include <vector>

class Json;
struct CollectibleData;

/// The state of one puzzle map in the album; every array has the map's number of pieces.
struct PuzzleMapData {
    /// Copies held and not placed.
    std::vector<int> Inventory;
    /// 1 where the piece is placed.
    std::vector<int> MapSet;
    /// Set when a piece arrives that the player had neither held nor placed.
    std::vector<bool> Unseen;
    /// The completion reward was collected.
    bool Finished = false;

    /// Both arrays are there.
    bool IsUsable() const { return !Inventory.empty() && !MapSet.empty(); }
    /// Pieces held but not placed.
    int UnusedCount() const;
    int UnseenCount() const;
    bool IsPieceUnused(int pieceID) const;
    /// Held plus placed.
    int PiecesOwned(int pieceID) const;
    /// Spare copies of the pieces that may be shared.
    int ShareCount(const CollectibleData* data) const;
    std::vector<SharePuzzleData> ShareList(int id, const CollectibleData* data) const;

    Json ToJson() const;
    bool ReadJson(const Json& json);
    bool operator==(const PuzzleMapData&) const = default;
};

/// The saved album: profile key "Collectibles".
struct CollectiblesCache {
    /// The purchase counter of chest type t sits at t - 1.
    static constexpr int BoughtCounters = 5;

    std::vector<int> BoughtCount;
    /// By album key, in the order in which the maps entered the album.
    std::vector<std::pair<int, PuzzleMapData>> Data;

    /// A new album, with its purchase counters.
    static CollectiblesCache NewAlbum();

    PuzzleMapData* Find(int key);
    const PuzzleMapData* Find(int key) const;
    PuzzleMapData& Add(int key, PuzzleMapData map);

    Json ToJson() const;
    bool ReadJson(const Json& json);
};
