#pragma once

/// A group of the shop that can be scrolled to.
enum class ShopGroupItem {
    None = 1,
    Chests,
    Energy,
    Coins,
    Shields,
    HardCurrency,
    MrMaxTokens,
    GoldenPiece = MrMaxTokens,
    WantedTokens,
    TornadoTokens,
    CarSpeedupTokens,
    Coupon,
    SpecialOffer,
    Badges,
    TradeItems,
    TeamTokens,
    BucksShop
};

/// Whether a page scrolls to a group smoothly, or jumps there.
enum class ShopFocusType { noFocus, autoFocus, instantFocus };

enum class ShopTabType { Deals, Shop, Badges };
