#pragma once

/// What the operating system can do, on Android's scale of API levels.
namespace NativeInfo {

constexpr int AndroidApiLevel_6_0_1 = 23;
constexpr int AndroidApiLevel_7_1_0 = 25;
constexpr int AndroidApilevel_8_0_0 = 26;
constexpr int AndroidApilevel_8_0_1 = 27;
constexpr int AndroidApilevel_9_0_0 = 28;

/// A desktop has no such level, and counts as the newest that the game asks about.
void Load(int apiLevel = AndroidApilevel_9_0_0);
/// 0 before `Load`.
int GetAndroidApiLevel();
inline bool IsAndroidApiLevel(int apiLevel) {
    return GetAndroidApiLevel() >= apiLevel;
}
inline bool IOSAboveGen(int generation) {
    return false;
}

} // namespace NativeInfo
