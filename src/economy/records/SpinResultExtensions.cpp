/*
 * Sums the reels of a spin result into a number that ignores their order, and shuffles them. Both
 * public shuffles feed one template and differ just in the random source they hand it.
 */
#include "economy/records/SpinResultExtensions.h"

#include "engine/system/Random.h"

#include <utility>

namespace SpinResultExtensions {

namespace {

uint32_t DigitOf(SpinResultType reel) {
    const int value = static_cast<int>(reel);
    // Without the modulo, value 17 would shift a 32-bit number by 32, which is undefined. With it
    // the shift is 0, the same as for value 1.
    return value < 1 ? 0 : uint32_t{1} << (2 * (value - 1)) % 32;
}

template <class Draw>
SpinResult ShuffleWith(SpinResult result, Draw draw) {
    for (int index = 0; index < 3; ++index) {
        const int other = draw();
        // A draw outside the three reels skips this swap, so no source can index past them.
        if (other < 0 || other > 2)
            continue;
        const SpinResultType reel = result.GetByIndex(index);
        result.SetByIndex(index, result.GetByIndex(other));
        result.SetByIndex(other, reel);
    }
    return result;
}

} // namespace

int64_t GetCheckSum(const SpinResult& result) {
    const uint32_t sum = DigitOf(result.First) + DigitOf(result.Second) + DigitOf(result.Third);
    // Sums from 2^31 up come out negative: two symbols of value 16 give 2 * 2^30, returned as
    // -2147483648.
    return static_cast<int32_t>(sum);
}

SpinResult Shuffle(const SpinResult& input, Random& random) {
    return ShuffleWith(input, [&random] { return random.Range(0, 3); });
}

SpinResult Shuffle(const SpinResult& input, IRand& random) {
    return ShuffleWith(input, [&random] { return random.Next(0, 3); });
}

} // namespace SpinResultExtensions
