/*
 * Declares the typed keys of the dynamic settings for the levels, and the structs that the
 * structured ones are read into. A key's template argument fixes the type of its value: a flag, a
 * number, raw Json, an optional struct or a list. Being inline, each key is one object for the
 * whole program, however many files include it.
 */
#pragma once

#include "data/configs/DynamicConfigKey.h"
#include "engine/json/Json.h"

#include <optional>
#include <string>
#include <vector>

class JsonMapper;

struct PairtileDifficultyConfig {
    int WinStreakRequirement = 0;
    int WinStreakIncrease = 0;
    int LossDecrease = 0;

    void Map(JsonMapper& m);
};

struct PairtileDifficultyData {
    int Difficulty = 0;
    // Text here, although the Id of the enclosing entry is a number.
    std::string Level;

    void Map(JsonMapper& m);
};

// One Id with its DifficultyVisual and any number of difficulty and level pairs, possibly none.
struct PairtileLevelEntry {
    int Id = 0;
    int DifficultyVisual = 0;
    std::vector<PairtileDifficultyData> Data;

    void Map(JsonMapper& m);
};

/// The levels' and their tutorials' blocks of the dynamic settings.
namespace DynamicConfigKeys {
/// The number of introductory levels.
inline constexpr DynamicConfigKey<int> HomeNextFlow{"HomeNextFlow"};
inline constexpr DynamicConfigKey<bool> DisableOutOfSpaceTutorial{"DisableOutOfSpaceTutorial"};
inline constexpr DynamicConfigKey<bool> DisableMatchTutorial{"DisableMatchTutorial"};
inline constexpr DynamicConfigKey<bool> DisableBombTutorial{"DisableBombTutorial"};
inline constexpr DynamicConfigKey<bool> DisableMagnetTutorial{"DisableMagnetTutorial"};
inline constexpr DynamicConfigKey<bool> DisableHiddenObjectTutorial{"DisableHiddenObjectTutorial"};
inline constexpr DynamicConfigKey<bool> DisableCurtainsTutorial{"DisableCurtainsTutorial"};
inline constexpr DynamicConfigKey<bool> DisableFrameTutorial{"DisableFrameTutorial"};
inline constexpr DynamicConfigKey<bool> StartInHome{"StartInHome"};
inline constexpr DynamicConfigKey<bool> ShowSurvey{"ShowSurvey"};
/// Carried as it came, since nothing reads it.
inline constexpr DynamicConfigKey<Json> PairtileLevelDatas{"PairtileLevelDatas"};
// The optional tells a missing setting from one whose three numbers are 0. After this declaration
// the bare name means the key within this namespace, and the struct needs a leading "::".
inline constexpr DynamicConfigKey<std::optional<PairtileDifficultyConfig>> PairtileDifficultyConfig{
    "PairtileDifficultyConfig"};
inline constexpr DynamicConfigKey<std::vector<PairtileLevelEntry>> GameLevelConfig{"GameLevelConfig"};
} // namespace DynamicConfigKeys
