#pragma once

#include "engine/base/TypeId.h"
#include "ui/windows/UiBlueprintType.h"

#include <vector>

/// Where a kind's window is made.
enum class WindowPlace {
    /// Among the popups.
    Popups,
    /// In the main mechanic's section of the sections' strip.
    MainMechanicSection,
    /// Straight on the canvas, over the sections.
    Canvas,
};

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
    /// While it is open, the back key does nothing.
    bool HoldsBackKey = false;
    /// It stands over the popups without being one of them, and the back key closes it before them.
    bool BackClosesBeforePopups = false;
    /// As the current section, it keeps the back key to itself.
    bool SectionKeepsBackKey = false;
    /// While it is open, the header and the footer stand still and hide their animations.
    bool HidesHeader = false;
    /// While it is open, chests are being claimed.
    bool ClaimsChests = false;
    /// It plays a spinner of its own in place of the slot machine's.
    bool EventSpinner = false;
    WindowPlace Place = WindowPlace::Popups;
    /// In the server group of this name, it is listed as a popup but opens like a full screen: in the main mechanic's
    /// section, and without waiting in the popup queue.
    const char* FullScreenInGroup = nullptr;
    /// As it becomes the current screen, the header draws its highlights again (for the amounts that it shows).
    bool HighlightsHeader = false;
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
