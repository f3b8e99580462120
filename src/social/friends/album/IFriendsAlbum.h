#pragma once

#include "data/records/SharePuzzleData.h"
#include "engine/system/DateTime.h"

#include <string>
#include <vector>

struct PuzzleReceiveData;
struct SharePuzzleTo;

/// What the friends' windows need of the puzzle album: which pieces may be shared, asked for and placed, and the
/// album's windows that a gift opens. The album answers.
class IFriendsAlbum {
public:
    virtual ~IFriendsAlbum() = default;

    virtual bool CanSharePuzzles() const = 0;
    virtual bool CanSharePuzzlePiece(int mapId, int piece) const = 0;
    virtual bool IsPieceTooRareToShare(int mapId, int piece) const = 0;
    virtual int GetPieceAmount(int mapId, int piece) const = 0;
    virtual bool GetGoldenPiecesAvailable() const = 0;
    virtual bool CanRequestPuzzlePiece(int mapId, int piece) const = 0;
    virtual bool CanUsePuzzlePiece(int mapId, int piece) const = 0;

    virtual void RequestPuzzlePiece(int mapId, int piece) = 0;
    virtual void UseGoldenPiece(int mapId, int piece, bool sound) = 0;
    virtual void UsePuzzlePiece(int mapId, int piece, bool goldenPiece, bool sound) = 0;
    /// Takes in the pieces of a friend's gift; `receivedAt` is the gift's, by which the claim is known again.
    virtual void ClaimPuzzles(const std::string& fromUser, const std::string& fromUserFb,
                              const std::vector<SharePuzzleData>& pieces, DateTime receivedAt) = 0;

    /// The window that shows a gift's pieces, already in the album.
    virtual void OpenClaim(const PuzzleReceiveData& received) = 0;
    /// The window that sends pieces to a friend, in place of the gifts' window.
    virtual void OpenSendInsteadOfGifts(const SharePuzzleTo& to) = 0;
};
