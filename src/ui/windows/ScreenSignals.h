#pragma once

enum class UiBlueprintType;

/// A screen, section or popup came to the front or, with `OnClose`, a window went away.
struct ScreenChangedSignal {
    UiBlueprintType Type{};
    bool OnClose = false;
};

/// A claim window has closed: a chest's, or a toolbox's.
struct ClaimControllerClosedSignal {
    UiBlueprintType Type{};
};

/// The popup queue has closed a popup.
struct ScreenClosedSignal {
    UiBlueprintType Type{};
};
