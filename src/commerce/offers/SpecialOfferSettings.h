#pragma once

#include "data/currency/PlayerCurrency.h"

/// How the offers of one theme look.
struct SpecialOfferVisuals {
    std::string ThemeKey;
    /// Like "SpecialOfferBG3".
    std::string BackgroundPath;
    /// The layouts of the offer's page and of its badge.
    int BlueprintId = 0;
    int BadgeBlueprintId = 0;
    PlayerCurrency Currency;
};

struct SpecialOfferSettings {
    /// Never empty.
    std::vector<SpecialOfferVisuals> Visuals = {
        {"SpecialOfferBG1", "SpecialOfferBG1", 0, 0, {CurrencyType::Coins, 1}},
        {"SpecialOfferBG2", "SpecialOfferBG2", 0, 0, {CurrencyType::Energy, 1}},
        {"SpecialOfferBG3", "SpecialOfferBG3", 0, 0, {CurrencyType::ShieldMinutes, 1}},
        {"SpecialOfferBG4", "SpecialOfferBG4", 0, 0, {CurrencyType::Undo, 1}},
        {"SpecialOfferBG5", "SpecialOfferBG5", 0, 0, {CurrencyType::Coins, 1}},
        {"SpecialOfferBG6", "SpecialOfferBG6", 0, 0, {CurrencyType::Coins, 1}},
        {"SpecialOfferBG7", "SpecialOfferBG7", 0, 0, {CurrencyType::Coins, 1}},
        {"SpecialOfferBG8", "SpecialOfferBG8", 0, 0, {CurrencyType::Coins, 1}},
        {"SpecialOfferBG9", "SpecialOfferBG9", 0, 0, {CurrencyType::Coins, 1}},
        {"SpecialOfferBG10", "SpecialOfferBG10", 0, 0, {CurrencyType::Coins, 1}},
    };

    /// An unknown theme is an error, and looks like the first.
    const SpecialOfferVisuals& GetVisual(std::string_view themeKey) const;
};
