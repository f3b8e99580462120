#pragma once

#include "ui/windows/UiBlueprintType.h"

#include <set>
#include <vector>

/// Sorts the kinds of window by how they open and close. Only `CurrentActiveSection` ever changes.
struct UiBlueprintData {
    UiBlueprintData();

    /// These wait in the popup queue, where a later kind goes before an earlier one.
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

    /// The section last opened or brought to the front.
    UiBlueprintType CurrentActiveSection = UiBlueprintType::None;
};
