#pragma once

#include "assets/core/CacheContracts.h"
#include "data/records/PuzzleIds.h"
#include "engine/base/Owner.h"

#include <functional>
#include <optional>

class PuzzlePieceLoader;
struct PuzzlePieceResource;

/// Holds one reference to a piece image at a time for a card view. The view decides whether an answer is still the
/// one that it shows: a late answer for an address it no longer shows is dropped there.
class PieceImageBinding : public Owner, public ISpriteListener<PuzzlePieceResource, PuzzlePieceAddress> {
public:
    using Apply = std::function<void(const PuzzlePieceResource&)>;

    explicit PieceImageBinding(Apply apply, bool highPriority = false)
        : _apply(std::move(apply)), _highPriority(highPriority) {}
    ~PieceImageBinding() override { Clear(); }

    /// Asks for the image once; an address already held is not asked for again. An image that is already there
    /// is applied at once.
    void Request(const PuzzlePieceAddress& address);
    /// Gives the reference back.
    void Clear();
    const std::optional<PuzzlePieceAddress>& Held() const { return _held; }

private:
    void OnRetrieved(const PuzzlePieceResource& value, const PuzzlePieceAddress& key, CacheResult result) override;

    Apply _apply;
    std::optional<PuzzlePieceAddress> _held;
    bool _highPriority = false;
};
