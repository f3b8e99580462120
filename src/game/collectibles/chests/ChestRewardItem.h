#pragma once

#include "data/kinds/CollectibleRarityType.h"
#include "data/records/PuzzleIds.h"
#include "economy/rewards/RewardInfo.h"
#include "engine/render/Sprite.h"

#include <string>

/// One opened reward of a chest, as its claim window shows it. It was paid before the window opened.
struct ChestRewardItem {
    /// For a currency only.
    SpritePtr Image;
    /// For a piece only: {0, 0} otherwise.
    PuzzlePieceAddress Address{0, 0};
    /// For a currency only: 0 for a piece.
    int Amount = 0;
    std::string Text;
    /// The player owns the first copy of this piece.
    bool IsNew = false;
    bool IsCollectible = false;
    std::string RarityText;
    CollectibleRarityType RarityType = CollectibleRarityType::Common;
    RewardType RewardType = RewardType::COINS;
};
