#pragma once

#include <optional>
#include <string_view>

struct SpinData;

/// How the debug panel reads a spin that it forces on the slot machine.
namespace DebugSpinReading {

/// Each character is a reel, by its distance from the digit zero: "462" is an attack, energy and large coins.
/// Nothing when a character stands for no kind of reel.
std::optional<SpinData> Digits(std::string_view text);

/// Three reels by name or number, such as "Attack, Attack, Attack", worth 500,000 coins; else the digits reading.
std::optional<SpinData> Read(std::string_view text);

} // namespace DebugSpinReading
