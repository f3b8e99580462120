#pragma once

#include "game/spinner/SpinData.h"

#include <vector>

class JsonMapper;

/// A predefined run of spins, which the first spins of a player are dealt from. Read only: it is never written back.
struct SpinListData {
    int ID = 0;
    std::vector<SpinData> SpinDatas;

    /// "LID" is the id and "SL" the spins, each {"ID", "R": the reels, "AT": the stop animation}. A list without
    /// "SL" reads as empty, and nothing is dealt from it.
    void Map(JsonMapper& m);
};
