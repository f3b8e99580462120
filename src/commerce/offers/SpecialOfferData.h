#pragma once

#include "core/collections/StringHash.h"
#include "data/currency/PlayerCurrency.h"
#include "engine/base/Enum.h"
#include "engine/system/DateTime.h"

/// The end of an offer, and whether the player is told of it.
struct OfferDeadline {
    DateTime ValidUntil;
    bool ShowDuration = true;

    bool IsActive() const;
    /// Never negative.
    TimeSpan TimeLeft() const;
    /// "26:03:04", or empty for an offer that does not show its duration.
    std::string VisualTimeLeft() const;
};

/// A priced bundle, as the server sends it. Every full or small sync replaces the list of them.
struct SpecialOfferData : OfferDeadline {
    NESTED_ENUM(OfferType, None = 0, Simple, Tiered, Newbie);
    NESTED_ENUM(DisplayType, PopAndShop = 0, ShopRegular, ShopSpecial, PyramidOffer, OutOfSpinsOffer,
                OutOfSpinsFallbackOffer, GemsShop, PopAndShopAlt, TeamTokenShop, OutOfTeamTokens, OutOfSpinTokens,
                OutOfRolls);
    NESTED_ENUM(MultiplierDisplayType, Value = 1, Off, More);
    NESTED_ENUM(AssetType, None = 0, Shop, Big, Tiered);

    static constexpr size_t MAX_REGULAR_OFFER_ITEMS = 6;

    /// How often an "out of" offer can come up, and for how many seconds each time.
    struct ExtraDatas {
        int IterationCount = 3;
        int IterationDuration = 300;

        void Map(JsonMapper& m);
    };

    struct OfferTierData {
        /// The short id. Empty for a tier that is free, or paid with `Cost`.
        std::string ProductId;
        PlayerCurrency Cost;
        std::string Theme;
        /// Below 1 there is no limit.
        int MaxCount = 0;
        double VisualMultiplier = 0;
        MultiplierDisplayType MultiplierType = MultiplierDisplayType::Value;
        double OldPriceMultiplier = 0;
        std::vector<PlayerCurrency> Items;
        std::vector<PlayerCurrency> Bonus;

        bool IsOldPriceActive() const { return OldPriceMultiplier > 1; }
        /// Reads only: offers are never written.
        void Map(JsonMapper& m);
    };

    StringHash Theme;
    DisplayType Display = DisplayType::PopAndShop;
    /// A text key.
    std::string Title;
    std::string Subtitle1;
    std::string Subtitle2;
    std::string Subtitle3;
    /// The server's number for the offer.
    int Identifier = 0;
    std::vector<OfferTierData> Tiers;
    /// Made on the device.
    bool Newbie = false;
    ExtraDatas ExtraData;
    int ID = 0;
    /// It had a tier of nothing but toolboxes, which are not sold outside the building event.
    bool Dropped = false;

    /// One tier is `Simple`, three or more are `Tiered`, and two are `None`.
    OfferType Type() const;
    bool IsPopup() const { return Display == DisplayType::PopAndShop || Display == DisplayType::PopAndShopAlt; }
    /// Empty unless the offer is `Simple`.
    std::string ProductId() const;
    /// How a buy button and a saved order name the offer.
    std::string ProductDbId() const { return std::to_string(Identifier); }
    void Map(JsonMapper& m);
};

using OfferTierData = SpecialOfferData::OfferTierData;
