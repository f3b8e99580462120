#pragma once

#include <cstdint>

class JsonMapper;

/// What an event's badge last showed, so that it animates only what changed.
struct BadgeAnimationState {
    int Stage = 0;
    int Progress = 0;
    int Chapter = 0;

    bool operator==(const BadgeAnimationState&) const = default;
};

/// The body of a festival's first claim: {"Type":6,"Stage":0,"ID":1234}.
struct EventClaimData {
    int Type = 0;
    int Stage = 0;
    int64_t ID = 0;

    void Map(JsonMapper& m);
};
