#pragma once

#include <cstdint>
#include <vector>

class JsonMapper;

/// A reward row that stands in for the server's while `GameSettings::Settings::Override` names an event.
struct OverrideData {
    int ID = 0;
    int Chest = 0;
    std::vector<int64_t> Coins;
    int64_t Energy = 0;
    int64_t Experience = 0;
    int Points = 0;
    int MinPoints = 0;
    int Joined = 0;

    void Map(JsonMapper& m);
};
