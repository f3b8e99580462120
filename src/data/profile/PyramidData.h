#pragma once

#include <cstdint>

class JsonMapper;

/// The player's place in the pyramid quest, saved under "PyramidQuest".
struct PyramidData {
    /// Index of the chosen bet among the current mission's bet values.
    int SpinBetIndex = 0;
    /// Results dealt on the pyramid machine.
    int SpinIndex = 0;
    /// The quest's one-time free coins are claimed.
    bool FreeReceived = false;
    /// The current mission; missions count from 1. A saved record without one is at mission 1.
    int MissionId = 1;
    int64_t MissionProgress = 0;
    bool HasShownOffer = false;
    int TotalTimesOutOfSpins = 0;
    /// Coins bet since the mission began; kept in memory only.
    int64_t CoinsSpent = 0;

    /// A new player's record: the second bet and no mission, so that the quest counts as done until an event starts.
    static PyramidData NewPlayer() { return {.SpinBetIndex = 1, .MissionId = 0}; }

    /// The start of a quest.
    void Reset() {
        FreeReceived = false;
        SpinBetIndex = 0;
        MissionId = 1;
        HasShownOffer = false;
    }
    /// The start of a mission.
    void ResetStage(int64_t /*coinsNow*/) {
        MissionProgress = 0;
        CoinsSpent = 0;
    }

    void Map(JsonMapper& m);
};
