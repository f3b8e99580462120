#pragma once

#include "engine/base/TypeId.h"
#include "ui/windows/UiBlueprintType.h"

#include <vector>

/// How a kind of window opens and closes. Each kind says it once, beside its window's controller:
///
///     REGISTER_WINDOW_KIND(DailySpin, {.PopupRank = 102, .BackCloses = false, .TapOutsideCloses = false});
///
/// A kind that is not registered is none of these: the orchestrator opens it directly and reports it.
struct WindowKind {
    /// Its place in the popup queue's order, where a higher rank opens sooner; 0 for a kind that never waits there.
    int PopupRank = 0;
    /// Waits before every popup that is not.
    bool HighPriority = false;
    /// Shown over a popup at once, without waiting.
    bool SubPopup = false;
    /// Fills the screen, and becomes the current section when it opens.
    bool Section = false;
    /// A piece of the screen, opened without changing the current screen.
    bool ScreenPiece = false;
    bool BackCloses = true;
    /// A tap on the dimmer around it closes it.
    bool TapOutsideCloses = true;
    /// The dimmer shows behind it.
    bool Dimmed = true;
    /// It stays open when every popup is cleared, as on an account switch.
    bool StaysOnAccountSwitch = false;
};

struct RegisteredWindowKind {
    UiBlueprintType Type = UiBlueprintType::None;
    WindowKind Settings;
    /// Where it was registered, for the error that a second registration raises.
    const char* File = "";
    int Line = 0;
};

namespace WindowKinds {

void Register(RegisteredWindowKind kind);
/// In the order of registration, which is no order at all: `UiBlueprintData` sorts them.
const std::vector<RegisteredWindowKind>& All();

} // namespace WindowKinds

#define REGISTER_WINDOW_KIND(Type, ...)                                                                                \
    RUN_AT_STARTUP(WindowKinds::Register({UiBlueprintType::Type, WindowKind __VA_ARGS__, __FILE__, __LINE__}))
