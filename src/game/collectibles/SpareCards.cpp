/*
 * Answers the trading event's questions about spare pieces by forwarding to the album's data
 * service, and passes changed copies to CollectiblesService. Map names come from the library, and
 * pictures through a binding that the caller holds.
 */
#include "game/collectibles/SpareCards.h"

#include "data/Library.h"
#include "data/records/CollectibleData.h"
#include "engine/di/Service.h"
#include "game/collectibles/CollectiblesDataService.h"
#include "game/collectibles/CollectiblesService.h"
#include "game/collectibles/loaders/PuzzleLoaders.h"
#include "game/collectibles/popups/PieceImageBinding.h"
#include "ui/localization/Localization.h"

REGISTER_SERVICE(SpareCards, ISpareCards);

std::vector<SharePuzzleData> SpareCards::GetShareableCardList() const {
    return _album->GetShareableCardList();
}

int SpareCards::GetPieceRarity(int mapId, int pieceId) const {
    return _album->GetPieceRarity(mapId, pieceId);
}

int SpareCards::GetUnplacedCopies(int mapId, int pieceId) const {
    return _album->GetPieceAmount(mapId, pieceId);
}

void SpareCards::SetUnplacedCopies(const SharePuzzleData& piece) {
    _collectibles->UseSharedPuzzlePiece(piece);
}

// The returned handle owns the binding under a void pointer, so the caller can hold it without
// knowing its type; the shared pointer still destroys it as a PieceImageBinding.
std::shared_ptr<void> SpareCards::RequestPicture(const PuzzlePieceAddress& piece,
                                                 std::function<void(const SpritePtr&)> apply) {
    auto binding = std::make_shared<PieceImageBinding>(
        [apply = std::move(apply)](const PuzzlePieceResource& loaded) { apply(loaded.Sprite); });
    binding->Request(piece);
    return binding;
}

// A map without a row gives an empty name.
std::string SpareCards::GetMapName(int mapId) const {
    const auto map = _library->Get<CollectibleData>(mapId, true);
    return map ? Localization::Instance().GetValue(map->Name) : "";
}
