#pragma once

#include "engine/base/Math.h"

/// `Default` is the header's coin counter.
enum class CoinAnimationDestinationTypes { Default, Pyramid, Explicit };

namespace AnimationSortingOrder {
inline constexpr int Default = 1500;
inline constexpr int VillageIncomeCoins = 2;
} // namespace AnimationSortingOrder

/// Lets coins fly. As it stands, they start in the middle of the screen.
struct StartCoinAnimationSignal {
    int UnitIndex = -1;
    int SortingOrder = AnimationSortingOrder::Default;
    CoinAnimationDestinationTypes Destination = CoinAnimationDestinationTypes::Default;
    Vec2 Position;
    bool UseWorldPosition = false;
};

/// The first coin has reached the header.
struct CoinAnimationFinishingSignal {};
