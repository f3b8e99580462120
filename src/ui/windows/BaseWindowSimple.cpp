#include "ui/windows/BaseWindowSimple.h"

#include "engine/ui/Canvas.h"
#include "ui/automation/IAutomation.h"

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
