#include "commerce/offers/SpecialOfferParameter.h"
#include "commerce/offers/tiered/TieredOfferController.h"
#include "tests/support/Scenario.h"
#include "ui/windows/UiOrchestrator.h"

SCENARIO_COMMAND("open-offers DISPLAY") {
    scenario.Get<UiOrchestrator>().Open(UiBlueprintType::SpecialOffer, line.Text(0) == "PopAndShop"
                                                                           ? SpecialOfferParameter::Offer({})
                                                                           : SpecialOfferParameter::Default());
    scenario.Run("wait-window SpecialOffer");
}

SCENARIO_COMMAND("open-tiered-offer IDENTIFIER") {
    scenario.Get<UiOrchestrator>().Open(UiBlueprintType::TieredOffer,
                                        TieredOfferParameter{.Identifier = static_cast<int>(line.Integer(0))});
    scenario.Run("wait-window TieredOffer");
}
