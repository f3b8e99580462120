#pragma once

#include "engine/base/Enum.h"
#include "engine/json/Json.h"

#include <string>

/// The dialog that the tutorial window shows. NONE draws only what the keys of the data ask for.
NAMED_ENUM(TutorialType, NONE = 0, POPUP = 1, WELCOME = 2, NAMECHANGE = 3, AUTOSPIN = 4, TOLPOPUP = 5);
NAMED_ENUM(ButtonType, NONE = 0, BUILD = 1, BUILD0 = 2);

/// What a running subtask asks the tutorial window to draw. The window draws only while `SubData` is an object.
struct TutorialViewData {
    TutorialType Type = TutorialType::NONE;
    std::string Ui;
    ButtonType Button = ButtonType::NONE;
    Json SubData;

    bool HasTutorialPointer() const { return Has("pointer"); }
    bool HasGrayout() const { return Has("grayout"); }
    bool HasCustomSorting() const { return Has("customSort"); }
    int GetCustomSortOrder() const { return SubData["customSort"]["order"].TryInt(); }
    bool HighlightTickets() const { return SubData["tickets"].TryBool(); }
    bool HighlightSpinButton() const { return SubData["spinButton"].TryBool(); }
    bool HighlightToSpinner() const { return SubData["spinner"].TryBool(); }
    bool HighBuildButton() const { return SubData["buildButton"].TryBool(); }
    bool ShowSpinButtonPointer() const { return SubData["spinButtonPointer"].TryBool(); }

    void Clear() { *this = {}; }

private:
    bool Has(std::string_view key) const { return SubData.IsObject() && SubData.Has(key); }
};
