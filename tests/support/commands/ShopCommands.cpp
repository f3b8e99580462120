/*
 * Opens shop windows with the parameters each one takes and ends each command by waiting for its
 * window. Offers get a SpecialOfferParameter, tiered offers an identifier, and the purchase
 * multiplier a purchase record put together here from what CommerceService sells.
 */
#include "commerce/offers/SpecialOfferParameter.h"
#include "commerce/offers/tiered/TieredOfferController.h"
#include "commerce/purchases/IAPTransactionDetails.h"
#include "commerce/shop/CommerceService.h"
#include "tests/support/Scenario.h"
#include "ui/windows/UiOrchestrator.h"

SCENARIO_COMMAND("open-offers DISPLAY") {
    // Only the exact word PopAndShop selects Offer; any other word gives Default without a
    // failure.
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

// Nothing in the game opens the multiplier's wheel; this opens it as if the pack had just been bought.
SCENARIO_COMMAND("open-purchase-multiplier PRODUCT") {
    auto& commerce = scenario.Get<CommerceService>();
    const auto target = commerce.GetCommerceTarget(line.Text(0));
    // An unknown product and a target without items both leave goods empty, so the one check below
    // covers both, and target may be dereferenced after it.
    const auto goods = target ? commerce.GetPurchaseItems(*target) : std::nullopt;
    if (!goods)
        Fail("no pack is sold as {}", line.Text(0));
    IAPTransactionDetails purchase{.Received = {*goods}};
    purchase.AdditionalData.Index = target->Target;
    purchase.StorePurchase.ProductInfo.ProductID = line.Text(0);
    scenario.Get<UiOrchestrator>().Open(UiBlueprintType::PurchaseMultiplier, purchase);
    scenario.Run("wait-window PurchaseMultiplier");
}
