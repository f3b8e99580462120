/*
 * Turns typed text into the reels of a forced spin, without keeping any state. The text is first
 * split at separators into names or numbers, and if that does not give three known reels, the
 * whole text is read again one character at a time.
 */
#include "tools/debug/DebugSpinReading.h"

#include "economy/kinds/SpinResultType.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"
#include "game/spinner/SpinData.h"

#include <vector>

namespace {

/// A name or a number of a kind of reel; `None` for anything else.
SpinResultType ReelOf(std::string_view piece) {
    // Names are tried before numbers. A number needs the IsDefined test because the cast accepts
    // any integer.
    if (const std::optional<SpinResultType> named = ParseEnum<SpinResultType>(piece))
        return *named;
    if (const std::optional<int> number = ParseInt(piece)) {
        const auto type = static_cast<SpinResultType>(*number);
        if (IsDefined(type))
            return type;
    }
    Log::Error("Incorrect spin result type : {}", piece);
    return SpinResultType::None;
}

} // namespace

std::optional<SpinData> DebugSpinReading::Digits(std::string_view text) {
    SpinData spin;
    // '4' minus '0' is 4, so "462" gives the kinds 4, 6 and 2. Empty text adds no reels and still
    // returns a spin.
    for (const char c : text) {
        const auto type = static_cast<SpinResultType>(c - '0');
        // Any other character would deal a reel that the machine has no picture or prize for.
        if (!IsDefined(type))
            return std::nullopt;
        spin.Reels.push_back(type);
    }
    return spin;
}

std::optional<SpinData> DebugSpinReading::Read(std::string_view text) {
    std::vector<SpinResultType> reels;
    std::string_view rest = Trim(text);
    while (!rest.empty()) {
        const size_t end = rest.find_first_of(" ,;.");
        // In "Attack, 4" the comma ends the first piece and the space after it yields an empty
        // one, which is skipped.
        if (const std::string_view piece = rest.substr(0, end); !piece.empty())
            reels.push_back(ReelOf(piece));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    // One unknown piece rejects the whole list. "462" is a single piece, so it fails the count and
    // goes on to Digits, perhaps after an error logged by ReelOf.
    if (reels.size() == 3 && std::ranges::find(reels, SpinResultType::None) == reels.end()) {
        Log::Error("Debug spin set, remember - coin value is set as generic 500k");
        return SpinData{.Reels = reels, .CoinsEarned = 500'000};
    }
    return Digits(text);
}
