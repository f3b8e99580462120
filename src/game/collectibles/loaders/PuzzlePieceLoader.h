#pragma once

#include "assets/core/TralvoBaseLoader.h"
#include "engine/render/Sprite.h"
#include "game/collectibles/PuzzleIds.h"

/// One piece's image.
struct PuzzlePieceResource {
    PuzzlePieceAddress Address;
    SpritePtr Sprite;
};

/// The pieces' images, one sheet bundle per map. The card views reach it through `Instance`, and keep their loading
/// state while it is not there.
// TODO(collectibles): GetAddress and FillFromResponse from the sheets of puzzles.csv, and the loader's binding
class PuzzlePieceLoader : public TralvoBaseLoader<PuzzlePieceResource, PuzzlePieceAddress> {
public:
    static inline Ref<PuzzlePieceLoader> Instance;

    PuzzlePieceLoader() { Instance = this; }

private:
    std::optional<ResourceBundleAddress> GetAddress(const PuzzlePieceAddress& key) override;
    std::optional<PuzzlePieceResource> FillFromResponse(const IAsyncResourceResponse& response,
                                                        const PuzzlePieceAddress& key) override;
};
