#pragma once

class JsonMapper;

/// A milestone of the slot machine: at `Condition` spins, `Reward` gems.
struct TokenRewardData {
    int ID = 0;
    int Reward = 0;
    int Condition = 0;

    void Map(JsonMapper& m);
};
