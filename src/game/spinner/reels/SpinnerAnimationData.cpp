/*
 * Maps the reels' turn plans to JSON and picks the plan of one reel.
 */
#include "game/spinner/reels/SpinnerAnimationData.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(ReelSpinAnimationData, Time, Cycles, Animation)
JSON_FIELDS(ReelAnimationSpin, DelaySpin, Datas)
JSON_FIELDS(SpinAnimationData, Type, Reel)
JSON_FIELDS(SpinnerAnimationData, SpinData)

ReelAnimationSpin SpinnerAnimationData::GetSpin(int type, int forReel) const {
    // The type is used as an index into SpinData; the entry's own Type field is not compared.
    if (type >= 0 && type < static_cast<int>(SpinData.size()) && SpinData[type].Reel.size() == 3 && forReel >= 0 &&
        forReel < 3)
        return SpinData[type].Reel[forReel];
    // Reels 0, 1 and 2 wait 0, 0.3 and 0.6 seconds.
    return {.DelaySpin = 0.3f * static_cast<float>(forReel)};
}
