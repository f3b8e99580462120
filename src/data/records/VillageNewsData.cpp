#include "data/records/VillageNewsData.h"

#include "engine/json/JsonMapper.h"

bool VillageNewsData::ReadJson(const Json& json) {
    if (!json.IsObject())
        return false;
    User = std::make_shared<UserData>(json["UserId"].TryString());
    auto mapper = JsonMapper::Reading(json);
    User->MapCommon(mapper);
    Type = static_cast<EventType>(json["Type"].TryInt());
    Time = DateTime::FromUnixTimestamp(json["Time"].TryLong());
    Loot = json["Loot"].TryLong();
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
