#pragma once

#include "data/currency/PlayerCurrency.h"
#include "data/kinds/TlEventType.h"

#include <cstdint>
#include <vector>

class Json;
class JsonMapper;
struct EventData;

/// The player's own part in one team event, kept in the saved profile.
struct TeamEventData {
    int Identifier = 0;
    TlEventType Type = TlEventType::None;
    /// Unix seconds.
    int64_t ValidFrom = 0;
    /// Unix seconds, copied once when the record is made.
    int64_t ValidUntil = 0;
    /// 0 until the chest is claimed.
    int CollectedRewardIndex = 0;
    /// The player takes part: they had a team when the record was made, or joined one while the event ran.
    bool Activated = false;
    /// The player's part ended early: they left the team, or were found without one.
    bool Terminated = false;

    void Map(JsonMapper& m);
};

/// Every team event that the player has met.
struct TeamEventCache {
    std::vector<TeamEventData> Events;

    void Map(JsonMapper& m);
};

/// The default target and chest of a team event type, from the table "TeamEventRewards".
struct TeamEventRewardData {
    int ID = 0;
    TlEventType EventType = TlEventType::None;
    int Progress = 0;
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};

/// A team chest event as the profile answer's "TeamEvents" lists it, read into the event list's record.
struct TeamEventChestEventData {
    static constexpr TlEventType _type = TlEventType::TeamChest;

    /// Always a team chest, with its add-on and progress, whatever the record lacks.
    static EventData Deserialize(const Json& json);
};

/// The telemetry of a claimed chest.
struct TeamChestClaimEvent {
    int64_t Id = 0;
    int64_t TeamId = 0;
    int RewardIndex = 0;
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};
