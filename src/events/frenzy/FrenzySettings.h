#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "data/kinds/TlEventType.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

/// How the items of one frenzy fly.
struct FrenzyVisuals {
    /// Bounds of an item's random offset across its path.
    float MinRange = 0;
    float MaxRange = 0;
    /// Seconds for a whole path once an item has been pressed.
    float SpeedUp = 0;
    /// The templates of an item and of the airplane's warning.
    std::string ItemPath;
    std::string ExtraPath;
};

/// The parts that a balloon is put together from.
struct EventAirBalloonVisuals {
    std::vector<SpriteSheetAddress> TopParts;
    std::vector<SpriteSheetAddress> BottomParts;
};

/// The looks of the three frenzies.
struct FrenzySettings {
    FrenzyVisuals PelicanPostVisual{.MinRange = -120,
                                    .MaxRange = 120,
                                    .SpeedUp = 2.5f,
                                    .ItemPath = "Blueprints/Frenzy/PelicanItem",
                                    .ExtraPath = ""};
    FrenzyVisuals MissingAirplanesVisual{.MinRange = -80,
                                         .MaxRange = 80,
                                         .SpeedUp = 4.0f,
                                         .ItemPath = "Blueprints/Frenzy/AirplaneItem",
                                         .ExtraPath = "Blueprints/Frenzy/AirplaneWarning"};
    FrenzyVisuals AirBalloonsVisual{.MinRange = -300,
                                    .MaxRange = 300,
                                    .SpeedUp = 3.0f,
                                    .ItemPath = "Blueprints/Frenzy/BalloonItem",
                                    .ExtraPath = ""};
    EventAirBalloonVisuals EventAirBalloonVisuals{
        .TopParts = {{"frenzy", "balloon_top_red"},
                     {"frenzy", "balloon_top_blue"},
                     {"frenzy", "balloon_top_green"},
                     {"frenzy", "balloon_top_gold"},
                     {"frenzy", "balloon_top_purple"}},
        .BottomParts = {{"frenzy", "balloon_basket_wicker"}, {"frenzy", "balloon_basket_dark"}}};

    /// The pelican post's for a type that is no frenzy, which is logged as an error.
    const FrenzyVisuals& GetVisual(TlEventType type) const;
    /// A random top and bottom part; nothing while either list is empty.
    std::optional<std::pair<SpriteSheetAddress, SpriteSheetAddress>>
    GetRandomAirBallonVisuals(class Random& random) const;
};
