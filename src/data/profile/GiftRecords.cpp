/*
 * Converts gifts between memory, the profile and the server's JSON. A gift has one form for a
 * batch and a second for the profile, which adds the time it was received; the cache uses the
 * second for the gifts that wait, and a batch uses the first. The log of sent gifts is stored as
 * parallel arrays in which one index describes one gift, and it is cleaned of repeats both before
 * writing and after reading. The helpers at the top fix how types, ids and times look in all of
 * these.
 */
#include "data/profile/GiftRecords.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/json/JsonMapper.h"

#include <algorithm>

namespace {

Json PiecesJson(const std::vector<GiftPuzzleData>& pieces) {
    Json array = Json::Array();
    for (const GiftPuzzleData& piece : pieces)
        array.Add(ToJson(piece));
    return array;
}

std::vector<GiftPuzzleData> ReadPieces(const Json& json) {
    std::vector<GiftPuzzleData> pieces;
    for (const Json& item : json.Items())
        pieces.push_back(FromJson<GiftPuzzleData>(item));
    return pieces;
}

// A missing type becomes 0, which is no member. The cast checks no range, so a number above 4 also
// passes through and must be expected by whoever switches on the type.
GiftType TypeOf(const Json& json) {
    return static_cast<GiftType>(json.TryInt(0));
}

/// An array, or one string of ids parted by commas.
std::vector<std::string> ReadIds(const Json& json) {
    std::vector<std::string> ids;
    if (json.IsString()) {
        for (std::string_view id : Strings::Words(json.TryString(), " ,"))
            ids.emplace_back(id);
    } else {
        for (const Json& item : json.Items())
            ids.push_back(item.TryString());
    }
    return ids;
}

Json IdsJson(const std::vector<std::string>& ids) {
    Json array = Json::Array();
    for (const std::string& id : ids)
        array.Add(id);
    return array;
}

/// Unix seconds; a missing, negative or unreadable time is the earliest date.
DateTime ReadTime(const Json& json) {
    const std::optional<int64_t> seconds = json.AsLong();
    // The epoch itself, 0, is a valid time; only values below it count as no date.
    return seconds && *seconds >= 0 ? DateTime::FromUnixTimestamp(*seconds) : DateTime::MinValue();
}

Json TimeJson(DateTime time) {
    // No date is written as -1, which ReadTime turns back into the earliest date, so the pair
    // survives a save and a load.
    return time == DateTime::MinValue() ? Json(int64_t{-1}) : Json(time.ToUnixTimestamp());
}

std::vector<GiftItem> ReadWaiting(const Json& json) {
    std::vector<GiftItem> items;
    for (const Json& item : json.Items())
        items.push_back(std::make_shared<GiftPutRequestInfo>(GiftPutRequestInfo::FromSavedJson(item)));
    return items;
}

Json WaitingJson(const std::vector<GiftItem>& items) {
    Json array = Json::Array();
    for (const GiftItem& item : items)
        if (item)
            array.Add(item->ToSavedJson());
    return array;
}

} // namespace

void GiftPuzzleData::Map(JsonMapper& m) {
    m("Id", Id);
    m("Piece", Piece);
}

Json GiftPutRequestInfo::ToJson() const {
    Json json = Json::Object({{"UserId", UserId}, {"FbId", FbId}, {"Type", static_cast<int>(Type)}});
    // Pieces are written for a puzzle gift alone, even if another type happens to hold some.
    if (Type == GiftType::Puzzle)
        json.Set("Puzzle", PiecesJson(PuzzleDatas.Pieces));
    // A gift without a key gets no "Key" field at all, rather than an empty one.
    if (!Key.empty())
        json.Set("Key", Key);
    return json;
}

bool GiftPutRequestInfo::ReadJson(const Json& json) {
    // Leaves the gift as it was when the input is not an object.
    if (!json.IsObject())
        return false;
    UserId = json["UserId"].TryString();
    FbId = json["FbId"].TryString();
    Type = TypeOf(json["Type"]);
    // Another type clears the pieces, so none stay behind when an existing gift is read over.
    PuzzleDatas.Pieces = Type == GiftType::Puzzle ? ReadPieces(json["Puzzle"]) : std::vector<GiftPuzzleData>{};
    Key = json["Key"].TryString();
    return true;
}

Json GiftPutRequestInfo::ToSavedJson() const {
    Json json = ToJson();
    // Added here and not in ToJson, which also builds the batch for the server.
    json.Set("ReceivedAt", TimeJson(ReceivedAt));
    return json;
}

GiftPutRequestInfo GiftPutRequestInfo::FromSavedJson(const Json& json) {
    GiftPutRequestInfo info;
    info.ReadJson(json);
    info.ReceivedAt = ReadTime(json["ReceivedAt"]);
    return info;
}

Json GiftSendInfoBatch::ToJson() const {
    Json gifts = Json::Array();
    for (const GiftItem& gift : Gifts)
        if (gift)
            gifts.Add(gift->ToJson());
    // An empty Facebook id is sent as null, while an empty user id goes out as an empty string.
    return Json::Object({{"FbId", FbId.empty() ? Json() : Json(FbId)},
                         {"UserId", UserId},
                         {"Name", Name},
                         {"Gifts", std::move(gifts)}});
}

// Empties the three daily lists but leaves the times and the waiting gifts, which must outlive the
// reset until they are delivered.
void GiftsCache::ResetRegular() {
    Coins.clear();
    Energy.clear();
    Puzzle.clear();
}

void GiftsCache::ResetSuper() {
    SuperGift.clear();
}

// Gives the list itself, so a caller can add to it, or null for a type outside the four members.
// Check the result before use.
std::vector<std::string>* GiftsCache::ListOf(GiftType type) {
    switch (type) {
    case GiftType::Coins: return &Coins;
    case GiftType::Energy: return &Energy;
    case GiftType::Puzzle: return &Puzzle;
    case GiftType::SuperGift: return &SuperGift;
    }
    return nullptr;
}

const std::vector<std::string>* GiftsCache::ListOf(GiftType type) const {
    // Casting const away is sound here because the other overload only picks an address and
    // changes nothing.
    return const_cast<GiftsCache*>(this)->ListOf(type);
}

Json GiftsCache::ToJson() const {
    return Json::Object({{"Coins", IdsJson(Coins)},
                         {"Energy", IdsJson(Energy)},
                         {"Puzzle", IdsJson(Puzzle)},
                         {"SuperGift", IdsJson(SuperGift)},
                         {"LastTime", TimeJson(LastTime)},
                         {"LastSuperTime", TimeJson(LastSuperTime)},
                         {"WaitingSends", WaitingJson(WaitingSends)},
                         {"WaitingClaims", WaitingJson(WaitingClaims)}});
}

bool GiftsCache::ReadJson(const Json& json) {
    // Anything but an object leaves the whole cache unchanged.
    if (!json.IsObject())
        return false;
    // The id lists may arrive as an array or as one string, but are always written back as arrays.
    Coins = ReadIds(json["Coins"]);
    Energy = ReadIds(json["Energy"]);
    Puzzle = ReadIds(json["Puzzle"]);
    SuperGift = ReadIds(json["SuperGift"]);
    LastTime = ReadTime(json["LastTime"]);
    LastSuperTime = ReadTime(json["LastSuperTime"]);
    WaitingSends = ReadWaiting(json["WaitingSends"]);
    WaitingClaims = ReadWaiting(json["WaitingClaims"]);
    return true;
}

// Works on a sorted copy to find the repeats and erases them from the list itself, so the gifts
// that remain keep their order. The copy also keeps each erased gift alive until the loop is done.
void SentGiftList::CleanUp() {
    const size_t before = Gifts.size();
    // Nulls must go first, as the sort and the loop below use every entry unchecked.
    std::erase(Gifts, nullptr);
    auto sorted = Gifts;
    const auto key = [](const std::shared_ptr<SentGift>& gift) -> const std::string& {
        return gift->FbId.empty() ? gift->UserId : gift->FbId;
    };
    std::ranges::stable_sort(sorted, [&](const auto& x, const auto& y) {
        if (key(x) != key(y))
            return key(x) < key(y);
        if (x->Type != y->Type)
            return x->Type < y->Type;
        // Newest first within a recipient and type, so the loop meets the gift to keep before its
        // repeats. Two Coins gifts to one friend at 100 and 200 sort as 200, 100, and the one at
        // 100 is erased.
        return x->Timestamp > y->Timestamp;
    });
    std::shared_ptr<SentGift> previous;
    for (const auto& gift : sorted) {
        if (previous && previous->Type == gift->Type &&
            ((!gift->FbId.empty() && previous->FbId == gift->FbId) || previous->UserId == gift->UserId)) {
            // Finds the entry by its pointer, not by its contents, so exactly this gift is
            // removed.
            if (const auto found = std::ranges::find(Gifts, gift); found != Gifts.end())
                Gifts.erase(found);
        }
        previous = gift;
    }
    if (Gifts.size() != before)
        Log::Info("Gift cleanup from {} to {}", before, Gifts.size());
}

Json SentGiftList::ToJson() const {
    // Cleaning a copy lets a const list be written without its repeats. Only the pointers are
    // copied, and the gifts themselves are not changed.
    SentGiftList copy = *this;
    copy.CleanUp();
    // Reading this marker finds none of the arrays and so gives an empty list again.
    if (copy.Gifts.empty())
        return Json::Object({{"empty", "y"}});
    Json fbIds = Json::Array(), userIds = Json::Array(), times = Json::Array(), types = Json::Array(),
         puzzles = Json::Array();
    for (const auto& gift : copy.Gifts) {
        fbIds.Add(gift->FbId);
        userIds.Add(gift->UserId);
        times.Add(gift->Timestamp.ToUnixTimestamp());
        types.Add(static_cast<int>(gift->Type));
        // A gift without pieces still adds a null, so that the index of each later gift stays the
        // same in all five arrays.
        puzzles.Add(gift->PuzzleDatas.Pieces.empty() ? Json() : PiecesJson(gift->PuzzleDatas.Pieces));
    }
    return Json::Object({{"FbIds", std::move(fbIds)},
                         {"UserIds", std::move(userIds)},
                         {"Timestamps", std::move(times)},
                         {"Types", std::move(types)},
                         {"Puzzles", std::move(puzzles)}});
}

bool SentGiftList::ReadJson(const Json& json) {
    Gifts.clear();
    const Json& fbIds = json["FbIds"];
    const Json& times = json["Timestamps"];
    const Json& types = json["Types"];
    // With an array missing or of another length, the indexes no longer describe the same gift, so
    // the log is read as empty. This still counts as success.
    if (!fbIds.IsArray() || !times.IsArray() || !types.IsArray() || times.Size() != fbIds.Size() ||
        types.Size() != fbIds.Size())
        return true;
    const Json& userIds = json["UserIds"];
    for (size_t index = 0; index < fbIds.Size(); ++index) {
        auto gift = std::make_shared<SentGift>();
        gift->Type = TypeOf(types[index]);
        gift->FbId = fbIds[index].TryString();
        gift->UserId = userIds.IsArray() ? userIds[index].TryString() : "";
        gift->Timestamp = ReadTime(times[index]);
        // "Puzzles" takes no part in the length check above, and is looked up for puzzle gifts
        // alone.
        if (gift->Type == GiftType::Puzzle)
            gift->PuzzleDatas.Pieces = ReadPieces(json["Puzzles"][index]);
        Gifts.push_back(std::move(gift));
    }
    CleanUp();
    return true;
}

Json ReceivedGiftData::ToJson() const {
    return Json::Object();
}

bool ReceivedGiftData::ReadJson(const Json& json) {
    if (!json.IsObject())
        return false;
    // The sender's fields stand in the same object as the gift's, so the user is read from the
    // whole of it.
    User = std::make_shared<UserData>(FromJson<UserData>(json));
    Type = TypeOf(json["Type"]);
    ReceivedAt = ReadTime(json["ReceivedAt"]);
    PuzzleDatas = Type == GiftType::Puzzle ? ReadPieces(json["Puzzle"]) : std::vector<GiftPuzzleData>{};
    // The mark is the game's own and not part of the answer, so each read starts the gift as
    // unclaimed.
    Consumed = false;
    return true;
}
