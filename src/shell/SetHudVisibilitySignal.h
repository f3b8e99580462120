#pragma once

/// Shows or hides the header, and the HUD of footer and side panel.
struct SetHudVisibilitySignal {
    enum HudType { None = 0, Header = 2, Hud = 4 };

    struct Visibility {
        /// `HudType` flags.
        int Type = None;

        static Visibility HudVisible() { return {Header | Hud}; }
        static Visibility HudHidden() { return {None}; }
        bool Shows(HudType part) const { return (Type & part) != 0; }
    };

    Visibility State;
};
