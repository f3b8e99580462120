#pragma once

#include "assets/core/TralvoBaseLoader.h"
#include "assets/game/AssetManifests.h"
#include "data/records/PuzzleIds.h"
#include "engine/render/Sprite.h"

/// One sheet of piece images, by the album key of its map.
struct PuzzleSheetManifest {
    int ID = 0;
    int Level = 0;
    ManifestAddress Address;

    void Map(JsonMapper& m);
};

/// The image of one piece.
struct PuzzlePieceResource {
    PuzzlePieceAddress Address;
    SpritePtr Sprite;
};

/// The icon of one puzzle map.
struct PuzzleIcon {
    int LocationID = 0;
    SpritePtr Sprite;

    bool operator==(const PuzzleIcon& other) const { return LocationID == other.LocationID; }
};

/// The maps' icons, all in the one local bundle "puzzlemapicons", in the order of the maps' album keys.
class PuzzleIconLoader : public TralvoBaseLoader<PuzzleIcon, int> {
public:
    static constexpr const char* AssetBundleID = "puzzlemapicons";
    static inline Ref<PuzzleIconLoader> Instance;

    PuzzleIconLoader();

private:
    std::optional<ResourceBundleAddress> GetAddress(const int& key) override;
    std::optional<PuzzleIcon> FillFromResponse(const IAsyncResourceResponse& response, const int& key) override;
};

/// The piece images: one sheet per map on the content host (the "puzzles" manifest), the pieces in order.
class PuzzlePieceLoader : public TralvoBaseLoader<PuzzlePieceResource, PuzzlePieceAddress> {
public:
    static inline Ref<PuzzlePieceLoader> Instance;

    PuzzlePieceLoader();

private:
    std::optional<ResourceBundleAddress> GetAddress(const PuzzlePieceAddress& key) override;
    std::optional<PuzzlePieceResource> FillFromResponse(const IAsyncResourceResponse& response,
                                                        const PuzzlePieceAddress& key) override;
};
