#pragma once

#include "data/records/UserData.h"
#include "engine/base/Enum.h"
#include "engine/system/DateTime.h"

#include <memory>
#include <string>
#include <vector>

class Json;
class JsonMapper;

/// There is no member 0: a gift read without a type matches no rule.
NAMED_ENUM(GiftType, Coins = 1, Energy = 2, Puzzle = 3, SuperGift = 4);

/// A piece of a puzzle map, by the map's album key. -1 and -1 stand for a golden piece.
struct GiftPuzzleData {
    int Id = 0;
    int Piece = 0;

    bool operator==(const GiftPuzzleData&) const = default;
    void Map(JsonMapper& m);
};

struct GiftPiecesList {
    std::vector<GiftPuzzleData> Pieces;

    bool operator==(const GiftPiecesList&) const = default;
};

/// One gift of a send or claim batch: for a send the recipient, for a claim the sender.
struct GiftPutRequestInfo {
    std::string UserId;
    std::string FbId;
    GiftType Type{};
    GiftPiecesList PuzzleDatas;
    /// A claim's gift, as the server listed it. Kept on the device only, to know the gift again.
    DateTime ReceivedAt;
    /// Names this send or claim to the server, which takes it once however often it arrives: a batch whose answer
    /// was lost goes out again. Empty in a save from before there were keys.
    std::string Key;

    /// The form of one gift in a batch.
    Json ToJson() const;
    bool ReadJson(const Json& json);
    /// The form in the profile: that of the batch, with `ReceivedAt`.
    Json ToSavedJson() const;
    static GiftPutRequestInfo FromSavedJson(const Json& json);
};

using GiftItem = std::shared_ptr<GiftPutRequestInfo>;

/// The body of both gift endpoints. The game never reads one back.
struct GiftSendInfoBatch {
    std::string FbId;
    std::string UserId;
    std::string Name;
    std::vector<GiftItem> Gifts;

    Json ToJson() const;
    bool ReadJson(const Json&) { return true; }
};

/// Who got what today, and the sends and claims that still wait for the server.
struct GiftsCache {
    std::vector<std::string> Coins;
    std::vector<std::string> Energy;
    /// One id a send: a friend can stand in it more than once.
    std::vector<std::string> Puzzle;
    /// In the current period of the super gift.
    std::vector<std::string> SuperGift;
    /// The game clock at the last Coins, Energy or Puzzle send.
    DateTime LastTime;
    DateTime LastSuperTime;
    /// Sends and claims that the server has not yet acknowledged, saved with their effect so that a closed game
    /// delivers them at its next start.
    std::vector<GiftItem> WaitingSends;
    std::vector<GiftItem> WaitingClaims;

    void ResetRegular();
    void ResetSuper();
    std::vector<std::string>* ListOf(GiftType type);
    const std::vector<std::string>* ListOf(GiftType type) const;

    Json ToJson() const;
    bool ReadJson(const Json& json);
};

/// The log of sent gifts, saved under "ConsumedGifts". Only the newest gift per recipient and type is kept.
struct SentGiftList {
    struct SentGift {
        std::string FbId;
        std::string UserId;
        GiftType Type{};
        DateTime Timestamp;
        GiftPiecesList PuzzleDatas;
    };

    std::vector<std::shared_ptr<SentGift>> Gifts;

    void CleanUp();
    Json ToJson() const;
    bool ReadJson(const Json& json);
};

/// A gift that a friend sent, as the server lists it. The list is replaced by every profile answer.
struct ReceivedGiftData {
    int ID = 0;
    std::shared_ptr<UserData> User = std::make_shared<UserData>();
    GiftType Type{};
    /// Claimed since the list was last replaced.
    bool Consumed = false;
    std::vector<GiftPuzzleData> PuzzleDatas;
    DateTime ReceivedAt;

    Json ToJson() const;
    bool ReadJson(const Json& json);
};

/// A claim made in this run of the game, by the gift it took.
struct GiftCollectedData {
    std::string UserId;
    GiftType Type{};
    DateTime ReceivedAt;

    bool operator==(const GiftCollectedData&) const = default;
};

struct GiftSentSignal {};
