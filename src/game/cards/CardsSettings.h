#pragma once

#include "engine/base/Math.h"
#include "game/spinner/reels/ReelItemType.h"

#include <vector>

/// How the prize of one symbol looks on a card: the picture's scale and the colour of the text under it.
struct CardProperties {
    ReelItemType ItemType = ReelItemType::Attack;
    float Scale = 1.0f;
    ::Color Color{};

    static CardProperties Default() { return {}; }
    bool operator==(const CardProperties&) const = default;
};

struct CardsVisuals {
    std::vector<::CardProperties> CardProperties;
};

/// The card dealer's look: one entry for every symbol that a card can show.
struct CardsSettings {
    ::CardsVisuals CardsVisuals = Defaults();

    /// The first entry of the symbol; all zero and false when there is none.
    bool TryGetCardProperty(ReelItemType symbol, CardProperties& properties) const;

private:
    static ::CardsVisuals Defaults();
};
