#pragma once

#include "engine/base/Enum.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class JsonMapper;

// Direct messages: a short text or a single gift from one player to another, or to every member of the sender's
// team. The server keeps them in rooms, and hands them out in the profile answer ("DmRooms") and from
// `Api::DirectMessageHistory`.

NAMED_ENUM(DirectMessageType, Unknown = 0, Message = 1, Gift = 2);
/// What `Target` and `SubTarget` of a gift name: a bingo item's id and type, or a supply's id and theme. No message
/// sends, shows or grants a puzzle.
NAMED_ENUM(SendGiftType, None = 0, Bingo = 1, Supply = 2, Puzzle = 3);

struct DirectMessage {
    std::string Message;

    void Map(JsonMapper& m);
};

/// Always one unit of what it names.
struct DirectGift {
    SendGiftType Type = SendGiftType::None;
    int Target = 0;
    int SubTarget = 0;

    bool operator==(const DirectGift&) const = default;
    void Map(JsonMapper& m);
};

/// A message's content, which travels between players as the JSON text of this record.
struct DmValue {
    DirectMessageType DmType = DirectMessageType::Unknown;
    std::optional<DirectMessage> Message;
    std::optional<std::vector<DirectGift>> Gift;

    static DmValue Text(std::string text);
    static DmValue Gifts(std::vector<DirectGift> gifts);
    /// A content that is missing or unreadable is one with neither text nor gift.
    static DmValue Parse(std::string_view content);
    /// Every key, the empty ones too.
    std::string ToContent() const;

    /// Shown when its text is not empty, whatever `DmType` says.
    bool HasText() const { return Message && !Message->Message.empty(); }
    bool HasGifts() const { return Gift && !Gift->empty(); }

    void Map(JsonMapper& m);
};

struct DmHistoryEntry {
    int64_t Id = 0;
    /// Unix seconds.
    int64_t Time = 0;
    /// The sender.
    std::string UserId;
    DmValue Content;
};

struct DmRoomInfo {
    /// The room's players, this one included.
    std::vector<std::string> Members;
    std::vector<DmHistoryEntry> History;

    /// Lenient: a member that is no array, or an entry's missing field, reads as empty.
    bool ReadJson(const Json& json);
    /// Never written.
    Json ToJson() const { return Json(); }
};

/// The rooms of the player's direct messages, as the last full profile answer or history request gave them. The game
/// never saves it.
struct DmHistory {
    static constexpr bool JsonIsList = true;

    /// Absent when the answer had none; every reader takes that as no rooms.
    std::optional<std::vector<DmRoomInfo>> DmRoomInfos;

    /// Anything but an array is no rooms.
    static std::vector<DmRoomInfo> ReadRooms(const Json& json);
    bool ReadJson(const Json& json);
    /// Never written.
    Json ToJson() const { return Json(); }
};

/// The body of `Api::DirectMessageHistory`.
struct DirectMessageHistoryRequest {
    std::string UserId;

    void Map(JsonMapper& m);
};

struct DirectMessageHistoryResponse {
    bool Success = false;
    std::string Message;
    /// Empty when the answer has none, whatever its `Success`.
    std::vector<DmRoomInfo> Result;

    bool ReadJson(const Json& json);
    Json ToJson() const { return Json(); }
};

/// What the player did with direct messages, in the saved profile ("DmCache").
struct DmCache {
    /// A gift the player sent, for the cooldown of each recipient.
    struct GiftSendHistory {
        std::string UserId;
        SendGiftType Type = SendGiftType::None;
        /// Unix seconds.
        int64_t TimeSent = 0;

        bool operator==(const GiftSendHistory&) const = default;
        void Map(JsonMapper& m);
    };
    /// A received gift the player collected.
    struct GiftClaimHistory {
        int64_t Id = 0;

        bool operator==(const GiftClaimHistory&) const = default;
        void Map(JsonMapper& m);
    };

    std::vector<GiftSendHistory> SentGiftHistory;
    std::vector<GiftClaimHistory> ClaimedGiftHistory;
    /// Unix seconds of the last time the history window was seen open.
    int64_t LastTimeSeenDMHistory = 0;

    void Map(JsonMapper& m);
};
