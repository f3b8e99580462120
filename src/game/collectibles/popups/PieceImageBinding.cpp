/*
 * Swaps the one held image reference when the address changes, and passes on only successful
 * answers for the address now held.
 */
#include "game/collectibles/popups/PieceImageBinding.h"

#include "game/collectibles/loaders/PuzzleLoaders.h"

void PieceImageBinding::Request(const PuzzlePieceAddress& address) {
    if (_held == address)
        return;
    Clear();
    // Set before the request, because an answer that arrives during the call is compared with it.
    _held = address;
    if (PuzzlePieceLoader* loader = PuzzlePieceLoader::Instance.Get())
        loader->RequestAsync(address, _highPriority ? QueuePriority::High : QueuePriority::Medium, this);
}

void PieceImageBinding::Clear() {
    // Emptying the field first makes a second Clear do nothing.
    const auto held = std::exchange(_held, std::nullopt);
    if (PuzzlePieceLoader* loader = PuzzlePieceLoader::Instance.Get(); held && loader)
        loader->Release(*held, this);
}

void PieceImageBinding::OnRetrieved(const PuzzlePieceResource& value, const PuzzlePieceAddress& key,
                                    CacheResult result) {
    if (result.Success && _held == key)
        _apply(value);
}
