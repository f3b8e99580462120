#pragma once

#include "game/economy/PlayerCurrency.h"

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
        {"SpecialOfferBG1", "SpecialOfferBG1"}, {"SpecialOfferBG2", "SpecialOfferBG2"},
        {"SpecialOfferBG3", "SpecialOfferBG3"}, {"SpecialOfferBG4", "SpecialOfferBG4"},
        {"SpecialOfferBG5", "SpecialOfferBG5"}, {"SpecialOfferBG6", "SpecialOfferBG6"},
        {"SpecialOfferBG7", "SpecialOfferBG7"}};

    /// An unknown theme is an error, and looks like the first.
    const SpecialOfferVisuals& GetVisual(std::string_view themeKey) const;
};
