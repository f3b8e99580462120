/*
 * Decides whether the bot buys or closes an offer window, then finds the button to press. A
 * strategy without IAutomationDoInApps gets "CLOSE".
 */
#include "commerce/offers/OfferAutomation.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "ui/automation/AutomationActions.h"

std::string_view OfferAutomation::Choose(IAutomationStrategy& strategy, SpecialOfferData::OfferType type) {
    auto* buyer = dynamic_cast<IAutomationDoInApps*>(&strategy);
    return buyer && buyer->CanBuySpecialOffer(type) ? "BUY" : "CLOSE";
}

std::unique_ptr<IAutomationAction> OfferAutomation::GetAction(const SceneObject& window, std::string_view target) {
    // "BUY" falls back to "Close" when no active "Buy" button exists; with neither, the action is
    // idle.
    for (const std::string_view id : {target == "BUY" ? "Buy" : "Close", "Close"})
        for (Button* button : window.GetComponentsInChildren<Button>())
            if (button->Object().Name() == id && button->Object().IsActiveInHierarchy())
                return std::make_unique<PressOnProp>(button->Object());
    return std::make_unique<IdleAction>();
}
