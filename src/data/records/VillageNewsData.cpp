/*
 * Reads and writes one piece of village news, with its user's fields laid flat beside its own, and
 * counts the unread ones.
 */
#include "data/records/VillageNewsData.h"

#include "data/Library.h"
#include "data/LocalCache.h"
#include "engine/json/JsonMapper.h"

#include <algorithm>

bool VillageNewsData::ReadJson(const Json& json) {
    if (!json.IsObject())
        return false;
    // A fresh user is made for each read, so a user shared from an earlier read does not change.
    User = std::make_shared<UserData>(json["UserId"].TryString());
    auto mapper = JsonMapper::Reading(json);
    User->MapCommon(mapper);
    Type = static_cast<EventType>(json["Type"].TryInt());
    Time = DateTime::FromUnixTimestamp(json["Time"].TryLong());
    Loot = json["Loot"].TryLong();
    // Without the key the present `ID` stays; `ToJson` does not write it.
    if (const Json* id = json.Find("ID"))
        ID = id->TryInt();
    return true;
}

Json VillageNewsData::ToJson() const {
    Json json = Json::Object();
    if (User) {
        auto mapper = JsonMapper::Writing(json);
        User->MapCommon(mapper);
    }
    json.Set("Type", static_cast<int>(Type));
    json.Set("Time", Time.ToUnixTimestamp());
    json.Set("Loot", Loot);
    return json;
}

int CountUnreadVillageNews(const Library& library) {
    const auto cache = library.Get<LocalCache>();
    // Without a cache, the default time is the mark. News of exactly the marked time counts as
    // read.
    const DateTime read = cache ? cache->ForcedNewsTime : DateTime();
    const auto news = library.GetAll<VillageNewsData>();
    return static_cast<int>(
        std::ranges::count_if(news, [&](const auto& entry) { return entry && entry->Time > read; }));
}
