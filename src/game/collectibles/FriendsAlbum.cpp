/*
 * Forwards the friends' windows' calls to three services and keeps no state of its own. Lookups of
 * copies and of what may be shared go to _data, while changes to the album, and the checks for
 * asking for or placing a piece, go to _album. The two window openings go to _orchestrator.
 */
#include "game/collectibles/FriendsAlbum.h"

#include "engine/di/Service.h"
#include "game/collectibles/CollectiblesDataService.h"
#include "game/collectibles/CollectiblesService.h"
#include "game/collectibles/popups/PuzzlePopupControllers.h"
#include "game/collectibles/popups/PuzzlePopupWindows.h"
#include "game/collectibles/send/SendPuzzleController.h"
#include "social/friends/gifts/GiftsController.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(FriendsAlbum, IFriendsAlbum);

bool FriendsAlbum::CanSharePuzzles() const {
    return _data->CanSharePuzzles();
}

bool FriendsAlbum::CanSharePuzzlePiece(int mapId, int piece) const {
    return _data->CanSharePuzzlePiece(mapId, piece);
}

bool FriendsAlbum::IsPieceTooRareToShare(int mapId, int piece) const {
    return _data->IsPieceTooRareToShare(mapId, piece);
}

int FriendsAlbum::GetPieceAmount(int mapId, int piece) const {
    return _data->GetPieceAmount(mapId, piece);
}

bool FriendsAlbum::GetGoldenPiecesAvailable() const {
    return _data->GetGoldenPiecesAvailable();
}

bool FriendsAlbum::CanRequestPuzzlePiece(int mapId, int piece) const {
    return _album->CanRequestPuzzlePiece(mapId, piece);
}

// Hands over no cache, so the service's default null applies and the piece is judged by the
// player's own album.
bool FriendsAlbum::CanUsePuzzlePiece(int mapId, int piece) const {
    return _album->CanUsePuzzlePiece(mapId, piece);
}

void FriendsAlbum::RequestPuzzlePiece(int mapId, int piece) {
    _album->RequestPuzzlePiece(mapId, piece);
}

// Leaves the piece held, not placed: a caller who wants it on the map must follow with
// UsePuzzlePiece.
void FriendsAlbum::UseGoldenPiece(int mapId, int piece, bool sound) {
    _album->UseGoldenPiece(mapId, piece, sound);
}

void FriendsAlbum::UsePuzzlePiece(int mapId, int piece, bool goldenPiece, bool sound) {
    _album->UsePuzzlePiece(mapId, piece, goldenPiece, sound);
}

// receivedAt has to be the gift's own time, passed on unchanged, because the service knows a
// repeated claim by it.
void FriendsAlbum::ClaimPuzzles(const std::string& fromUser, const std::string& fromUserFb,
                                const std::vector<SharePuzzleData>& pieces, DateTime receivedAt) {
    _album->ClaimPuzzles(fromUser, fromUserFb, pieces, receivedAt);
}

void FriendsAlbum::OpenClaim(const PuzzleReceiveData& received) {
    _orchestrator->Open<PuzzleClaimController>(received);
}

void FriendsAlbum::OpenSendInsteadOfGifts(const SharePuzzleTo& to) {
    _orchestrator->OpenAndClose<SendPuzzleController, GiftsController>(to);
}
