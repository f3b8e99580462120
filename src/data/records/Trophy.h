#pragma once

#include "engine/base/Enum.h"

class JsonMapper;

NAMED_ENUM(TrophyType, None = 0, Wood, Bronze, Silver, Gold, Master, GrandMaster, Top25, Top10, Top3, Top2, Top1);

/// How many trophies of one kind a player has won in realtime tournaments.
struct Trophy {
    TrophyType Type = TrophyType::None;
    int Count = 0;
    /// Won since the player last looked.
    bool New = false;

    bool operator==(const Trophy&) const = default;
    void Map(JsonMapper& m);
};
