#pragma once

#include "data/records/UserData.h"
#include "engine/base/Enum.h"
#include "engine/system/DateTime.h"

#include <cstdint>
#include <memory>

class Json;
class Library;

/// One thing that another player did to the player while they were away, as the server tells it.
struct VillageNewsData {
    NESTED_ENUM(EventType, Attacked = 0, Shielded, Raided, Joined, Wanted, Revenged);

    int ID = 0;
    EventType Type = EventType::Attacked;
    /// Who did it.
    std::shared_ptr<UserData> User;
    /// The coins that a raid took.
    int64_t Loot = 0;
    DateTime Time = DateTime::UnixEpoch();

    /// The acting user's fields stand beside "Type", "Time" (Unix seconds) and "Loot".
    bool ReadJson(const Json& json);
    Json ToJson() const;
};

/// The entries later than the last time the news were opened, which the menu badges count.
int CountUnreadVillageNews(const Library& library);
