#pragma once

#include "commerce/offers/SpecialOfferData.h"
#include "ui/automation/IAutomation.h"

class SceneObject;

/// A strategy of the bot that may spend money.
class IAutomationDoInApps {
public:
    virtual ~IAutomationDoInApps() = default;
    virtual bool CanBuySpecialOffer(SpecialOfferData::OfferType type) = 0;
};

namespace OfferAutomation {

/// "BUY" or "CLOSE".
std::string_view Choose(IAutomationStrategy& strategy, SpecialOfferData::OfferType type);
/// Presses a window's first buy button for "BUY", and otherwise or failing that its close button.
std::unique_ptr<IAutomationAction> GetAction(const SceneObject& window, std::string_view target);

} // namespace OfferAutomation
