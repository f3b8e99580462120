#pragma once

/// A field of the tree stopped growing: it is full.
struct TreeOfLifeResourceFinished {
    bool operator==(const TreeOfLifeResourceFinished&) const = default;
};

/// A tornado is about to draw new fields.
struct TolStartRefreshingGoodsSignal {
    bool operator==(const TolStartRefreshingGoodsSignal&) const = default;
};

/// The tornado has drawn new fields.
struct TolGoodsRefreshedSignal {
    bool operator==(const TolGoodsRefreshedSignal&) const = default;
};

/// The tree of life has just been unlocked.
struct ShowMiniGameBubbleSignal {
    bool operator==(const ShowMiniGameBubbleSignal&) const = default;
};

/// A goods trade was made.
struct TolChestClaimedSignal {
    bool operator==(const TolChestClaimedSignal&) const = default;
};

/// The trade window was closed with its close button.
struct TolExchangePopupClosedSignal {
    bool operator==(const TolExchangePopupClosedSignal&) const = default;
};
