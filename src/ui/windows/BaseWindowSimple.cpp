/*
 * Keeps the list of living windows and shows or hides a window. The constructor enters a window
 * and the destructor takes it out, so the list holds no dead pointers.
 */
#include "ui/windows/BaseWindowSimple.h"

#include "engine/ui/Canvas.h"
#include "ui/automation/IAutomation.h"

#include <algorithm>

namespace {

std::vector<BaseWindowSimple*>& Windows() {
    // Made on first use, so it exists before the first window enters it.
    static std::vector<BaseWindowSimple*> windows;
    return windows;
}

} // namespace

BaseWindowSimple::BaseWindowSimple() {
    Windows().push_back(this);
}

BaseWindowSimple::~BaseWindowSimple() {
    std::vector<BaseWindowSimple*>& windows = Windows();
    // The last entry fills the gap, so order is not kept: removing A from A, B, C leaves C, B.
    if (const auto found = std::ranges::find(windows, this); found != windows.end()) {
        *found = windows.back();
        windows.pop_back();
    }
}

const std::vector<BaseWindowSimple*>& BaseWindowSimple::All() {
    return Windows();
}

void BaseWindowSimple::SetActive(bool state) {
    Active = state;
    auto* canvas = Object().GetComponent<Canvas>();
    if (state || !canvas)
        Object().SetActive(state);
    if (canvas)
        canvas->SetEnabled(state);
}

std::unique_ptr<IAutomationAction> BaseWindowSimple::GetAction(std::string_view target) {
    return nullptr;
}
