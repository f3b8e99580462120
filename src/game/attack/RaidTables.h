#pragma once

#include "engine/base/Math.h"

#include <string>

class JsonMapper;

/// A row of "RandomPlayers": a made-up player's name and team.
struct RandomPlayerData {
    int ID = 0;
    std::string Name;
    std::string TeamName;

    void Map(JsonMapper& m);
};

/// Where one raid character stands, and how it is turned.
struct RaidCharPos {
    Vec3 Position;
    Vec3 Rotation;

    void Map(JsonMapper& m);
};

/// A row of "AltBuilding/RaidCharacterPositions": the places of the three raid characters of a chapter.
struct RaidCharacterPositions {
    int ID = 0;
    int Chapter = 0;
    float Scale = 1;
    RaidCharPos LeftCase;
    RaidCharPos MiddleCase;
    RaidCharPos RightCase;

    void Map(JsonMapper& m);
};
