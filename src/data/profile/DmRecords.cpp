/*
 * Converts direct messages between JSON and records, and maps the player's own gift history. Both
 * the profile's rooms and the history answer go through DmHistory::ReadRooms, which reads each
 * room and parses each entry's content. That content is itself JSON text inside a string, written
 * by ToContent and read back by Parse.
 */
#include "data/profile/DmRecords.h"

#include "engine/json/JsonMapper.h"

void DirectMessage::Map(JsonMapper& m) {
    m("Message", Message);
}

void DirectGift::Map(JsonMapper& m) {
    m("Type", Type);
    m("Target", Target);
    m("SubTarget", SubTarget);
}

DmValue DmValue::Text(std::string text) {
    // Both optionals are filled, the unused one with an empty value, so HasText and HasGifts still
    // tell the kinds apart.
    return {DirectMessageType::Message, DirectMessage{std::move(text)}, std::vector<DirectGift>{}};
}

DmValue DmValue::Gifts(std::vector<DirectGift> gifts) {
    return {DirectMessageType::Gift, DirectMessage{}, std::move(gifts)};
}

DmValue DmValue::Parse(std::string_view content) {
    DmValue value;
    // Text that doesn't parse, or parses to something other than an object, leaves the default
    // value of type Unknown.
    if (const std::optional<Json> json = Json::TryParse(content); json && json->IsObject())
        ReadJson(*json, value);
    return value;
}

std::string DmValue::ToContent() const {
    // Fills in the absent parts on a copy, since the method is const and the value itself must
    // keep them absent.
    DmValue full = *this;
    if (!full.Message)
        full.Message.emplace();
    if (!full.Gift)
        full.Gift.emplace();
    return ToJson(full).ToText();
}

void DmValue::Map(JsonMapper& m) {
    m("DmType", DmType);
    m("Message", Message);
    m("Gift", Gift);
}

bool DmRoomInfo::ReadJson(const Json& json) {
    // Both lists are cleared first, so reading into a used record leaves no old members or
    // entries.
    Members.clear();
    History.clear();
    if (const Json& members = json["Members"]; members.IsArray())
        for (const Json& member : members.Items())
            Members.push_back(member.TryString());
    if (const Json& history = json["History"]; history.IsArray())
        for (const Json& item : history.Items())
            History.push_back({item["Id"].TryLong(), item["Time"].TryLong(), item["UserId"].TryString(),
                               DmValue::Parse(item["Content"].TryString())});
    return true;
}

std::vector<DmRoomInfo> DmHistory::ReadRooms(const Json& json) {
    std::vector<DmRoomInfo> rooms;
    // Each array element yields a room, even one without readable fields, which then has no
    // members and no history.
    if (json.IsArray())
        for (const Json& item : json.Items())
            rooms.emplace_back().ReadJson(item);
    return rooms;
}

bool DmHistory::ReadJson(const Json& json) {
    // After this call the optional holds a list, perhaps an empty one, so absent means that no
    // read took place.
    DmRoomInfos = ReadRooms(json);
    return true;
}

void DirectMessageHistoryRequest::Map(JsonMapper& m) {
    m("UserId", UserId);
}

bool DirectMessageHistoryResponse::ReadJson(const Json& json) {
    // The rooms are read whatever Success says, so a caller that cares must check it.
    Success = json["Success"].TryBool();
    Message = json["Message"].TryString();
    Result = DmHistory::ReadRooms(json["Result"]);
    return true;
}

void DmCache::GiftSendHistory::Map(JsonMapper& m) {
    m("UserId", UserId);
    m("Type", Type);
    m("TimeSent", TimeSent);
}

void DmCache::GiftClaimHistory::Map(JsonMapper& m) {
    m("Id", Id);
}

void DmCache::Map(JsonMapper& m) {
    m("SentGiftHistory", SentGiftHistory);
    m("ClaimedGiftHistory", ClaimedGiftHistory);
    m("LastTimeSeenDMHistory", LastTimeSeenDMHistory);
}
