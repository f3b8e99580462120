/*
 * Implements IFriendsAlbum on top of the album's data service, its change service and the window
 * orchestrator. Callers can depend on the interface alone. Placing a golden piece takes two calls
 * in order, UseGoldenPiece and then UsePuzzlePiece.
 */
#pragma once

#include "engine/di/Inject.h"
#include "social/friends/album/IFriendsAlbum.h"

// Forward declarations are enough here, since the members are Inject wrappers; the .cpp includes
// the full types before it calls them.
class CollectiblesDataService;
class CollectiblesService;
class UiOrchestrator;

/// The album as the friends' windows see it.
class FriendsAlbum final : public IFriendsAlbum {
public:
    bool CanSharePuzzles() const override;
    bool CanSharePuzzlePiece(int mapId, int piece) const override;
    bool IsPieceTooRareToShare(int mapId, int piece) const override;
    int GetPieceAmount(int mapId, int piece) const override;
    bool GetGoldenPiecesAvailable() const override;
    bool CanRequestPuzzlePiece(int mapId, int piece) const override;
    bool CanUsePuzzlePiece(int mapId, int piece) const override;

    void RequestPuzzlePiece(int mapId, int piece) override;
    void UseGoldenPiece(int mapId, int piece, bool sound) override;
    void UsePuzzlePiece(int mapId, int piece, bool goldenPiece, bool sound) override;
    void ClaimPuzzles(const std::string& fromUser, const std::string& fromUserFb,
                      const std::vector<SharePuzzleData>& pieces, DateTime receivedAt) override;

    void OpenClaim(const PuzzleReceiveData& received) override;
    void OpenSendInsteadOfGifts(const SharePuzzleTo& to) override;

private:
    Inject<CollectiblesDataService> _data;
    Inject<CollectiblesService> _album;
    Inject<UiOrchestrator> _orchestrator;
};
