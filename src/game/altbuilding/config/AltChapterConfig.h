#pragma once

#include "core/collections/StringHash.h"
#include "core/math/Hashing.h"
#include "data/configs/DynamicConfigKey.h"
#include "data/currency/PlayerCurrency.h"

#include "game/altbuilding/config/AnimatorParams.h"
#include <memory>
#include <vector>

/// A row of "AltBuilding/Chapters".
struct AltChapterConfig {
    int ID = 0;
    int ChapterId = 0;
    /// Both are translated already.
    std::string Name;
    std::string Description;
    std::vector<PlayerCurrency> Reward;
    /// Both name a bundle with one sprite, "image".
    StringHash PromoImage;
    StringHash Icon;
    AnimatorParams DefaultAnimatorParams = AnimatorParams::None;
    /// A chapter that is not available can be neither unlocked nor entered.
    bool Available = false;

    void Map(JsonMapper& m);
};

struct ChapterCharacterAddress {
    int Chapter = 0;
    int Character = 0;

    bool operator==(const ChapterCharacterAddress&) const = default;
    int GetHashCode() const { return Hashing::OfFields(Chapter, Character); }
};

template <>
struct std::hash<ChapterCharacterAddress> : Hashing::ByHashCode {};

/// A row of "AltBuilding/ChapterCharacters": somebody whom the player can be in a chapter.
struct ChapterCharacterConfig {
    int ID = 0;
    ::ChapterCharacterAddress ChapterCharacterAddress;
    std::string Name;
    std::string Icon;

    void Map(JsonMapper& m);
};

/// What a chapter pays when `TaskAmount` of its tasks are done.
struct AltTaskBonusRewardData {
    int ID = 0;
    int ChapterId = 0;
    int TaskAmount = 0;
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};

namespace DynamicConfigKeys {
/// Never read from the server's answer, so the shipped table stays in use.
inline constexpr DynamicConfigKey<std::vector<std::shared_ptr<AltTaskBonusRewardData>>> AltTaskBonusRewardDatas{
    "AltTaskBonusRewardDatas"};
} // namespace DynamicConfigKeys
