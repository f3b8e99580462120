#pragma once

#include "core/math/Hashing.h"
#include "economy/kinds/SpinResultType.h"
#include "economy/kinds/SpinnerType.h"
#include "engine/base/Enum.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <string>

/// The picture that a reel's cell shows.
NAMED_ENUM(ReelItemType, Attack = 0, Coin = 1, CoinXl = 2, Raid = 3, Shield = 4, Spin = 5, DoubleAttack = 6,
           DoubleRaid = 7, Sunny = 8, Sport = 9, Music = 10, Motor = 11, Pumpkin = 12, NewYears = 13, Christmas = 14,
           EpicChest = 15, Diamond = 16, Heart = 17, Spade = 18, Sphinx = 19, Cleo = 20, Mummy = 21, BonusWheel = 22,
           None = 23, SmallCoin1 = 24, SmallCoin2 = 25, SmallCoin3 = 26, LargeCoin1 = 27, LargeCoin2 = 28,
           LargeCoin3 = 29, CandyRush = 30, CoolFrenzy = 31, DreamVacation = 32, GemCollector = 33, RoadTrip = 34,
           RockNRoll = 35, TripShot = 36, WalkOfFame = 37, CelebrityMansions = 38, PaparazziFinds = 39);

/// Which strip a reel carries.
NAMED_ENUM(ActiveSpinType, Regular = 0, Festival = 1, ChestEvent = 2, Pyramid = 3);

/// One cell of a strip. All zero (no symbol, the attack's picture) is what a failed conversion leaves.
struct ReelInfo {
    SpinResultType ResultType = SpinResultType::None;
    ReelItemType ReelType = ReelItemType::Attack;

    bool operator==(const ReelInfo&) const = default;
};

/// The key of one symbol's picture.
struct ReelItem {
    ReelItemType Type = ReelItemType::Attack;
    ::SpinnerType SpinnerType = ::SpinnerType::Regular;
    bool IsBlurred = false;

    bool operator==(const ReelItem&) const = default;
    int GetHashCode() const {
        return Hashing::MultiplyXor(Hashing::MultiplyXor(static_cast<int>(Type), 397, static_cast<int>(SpinnerType)),
                                    397, IsBlurred ? 1 : 0);
    }
    std::string ToString() const;
};

template <>
struct std::hash<ReelItem> : Hashing::ByHashCode {};

/// A loaded picture, under its key.
struct ReelItemAsset {
    ::ReelItem ReelItem;
    SpritePtr Sprite;
};
