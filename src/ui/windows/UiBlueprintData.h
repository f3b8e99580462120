#pragma once

#include "ui/windows/UiBlueprintType.h"

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

struct RegisteredWindowKind;
struct WindowKind;

/// Sorts the kinds of window by how they open and close, from what each kind registered beside its window
/// (`REGISTER_WINDOW_KIND`, in `WindowKinds.h`). Only `CurrentActiveSection` ever changes.
struct UiBlueprintData {
    /// From every registered kind.
    UiBlueprintData();
    /// Throws `std::logic_error`, naming both places, for a kind registered twice or a popup rank that two kinds take.
    explicit UiBlueprintData(std::span<const RegisteredWindowKind> kinds);

    /// These wait in the popup queue, lowest rank first, and a later kind goes before an earlier one.
    std::vector<UiBlueprintType> Popups;
    /// Shown on top of a popup, without waiting.
    std::set<UiBlueprintType> SubPopups;
    /// These fill the screen.
    std::set<UiBlueprintType> Sections;
    /// Pieces of the screen, opened without changing the current screen.
    std::set<UiBlueprintType> UndefinedBlueprints;
    std::set<UiBlueprintType> NonBackClosable;
    std::set<UiBlueprintType> NonBackgroundClosable;
    std::set<UiBlueprintType> WithoutBackground;
    /// These go before every other waiting popup.
    std::set<UiBlueprintType> HighPriorityPopups;
    /// These stay open when all popups are cleared.
    std::set<UiBlueprintType> AccountSwitchUnclosable;
    /// While one of these is open, the back key does nothing.
    std::set<UiBlueprintType> BackKeyHolders;
    /// The back key closes these before any popup.
    std::set<UiBlueprintType> BackClosesBeforePopups;
    /// As the current section, these keep the back key to themselves.
    std::set<UiBlueprintType> SectionsKeepingBackKey;
    std::set<UiBlueprintType> HeaderHiding;
    std::set<UiBlueprintType> ChestClaims;
    std::set<UiBlueprintType> EventSpinners;
    std::set<UiBlueprintType> InMainMechanicSection;
    std::set<UiBlueprintType> OnCanvas;
    std::set<UiBlueprintType> HeaderHighlighting;
    /// Each with the server group in which it opens like a full screen.
    std::map<UiBlueprintType, std::string> FullScreenInGroup;

    /// The section last opened or brought to the front.
    UiBlueprintType CurrentActiveSection = UiBlueprintType::None;

private:
    void Add(UiBlueprintType type, const WindowKind& kind);
};
