/*
 * Lets the trading code reach spare pieces through ISpareCards, with reads served by _album and
 * _library and the one change served by _collectibles.
 */
#pragma once

#include "economy/ISpareCards.h"
#include "engine/di/Inject.h"

class CollectiblesDataService;
class CollectiblesService;
class Library;

/// The album's side of the trading event.
class SpareCards final : public ISpareCards {
public:
    std::vector<SharePuzzleData> GetShareableCardList() const override;
    int GetPieceRarity(int mapId, int pieceId) const override;
    int GetUnplacedCopies(int mapId, int pieceId) const override;
    void SetUnplacedCopies(const SharePuzzleData& piece) override;
    std::string GetMapName(int mapId) const override;
    // Keep the returned handle for as long as the picture is wanted, since SpareCards itself holds
    // no reference to the binding.
    std::shared_ptr<void> RequestPicture(const PuzzlePieceAddress& piece,
                                         std::function<void(const SpritePtr&)> apply) override;

private:
    Inject<CollectiblesDataService> _album;
    Inject<CollectiblesService> _collectibles;
    Inject<Library> _library;
};
