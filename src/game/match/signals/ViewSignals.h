#pragma once

#include "game/match/records/CardTypes.h"
#include "game/match/records/TileAddress.h"

// What the player does on the board and its popups.

struct ClickOnTileSignal {
    TileAddress Address;
};

struct ClickOnSpecialPowerUp {
    MatchSpecialType Type = MatchSpecialType::None;
};

namespace ExitPopup {
struct Restart {};
struct Home {};
struct Settings {};
} // namespace ExitPopup

namespace LoseGamePopup {
struct Continue {};
} // namespace LoseGamePopup

/// Either button of the win view.
struct StartNextLevelSignal {};

struct PairtileGoHomeSignal {};

/// The lose view has opened or closed.
struct HideSpecialButtonSignal {
    bool Hide = false;
};
