#pragma once

#include <string>
#include <vector>

class JsonMapper;

/// One section of a reel's turn: whole turns of the strip, over a time, eased by a curve of the store.
struct ReelSpinAnimationData {
    float Time = 0;
    int Cycles = 0;
    std::string Animation;

    float GetTime(float fraction) const { return Time * fraction; }
    void Map(JsonMapper& m);
};

/// How one reel turns: it waits, then runs its sections in order.
struct ReelAnimationSpin {
    float DelaySpin = 0;
    std::vector<ReelSpinAnimationData> Datas;

    void Map(JsonMapper& m);
};

struct SpinAnimationData {
    int Type = 0;
    /// One for each reel, left to right.
    std::vector<ReelAnimationSpin> Reel;

    void Map(JsonMapper& m);
};

/// The reels' turns, by a spin's animation type.
struct SpinnerAnimationData {
    std::vector<SpinAnimationData> SpinData;

    /// The turn of one reel. An unknown type, or one that has not three reels, waits 0.3 s more for each reel and has
    /// no sections.
    ReelAnimationSpin GetSpin(int type, int forReel) const;
    void Map(JsonMapper& m);
};
