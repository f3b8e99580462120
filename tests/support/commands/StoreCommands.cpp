/*
 * Drives a purchase through the test store. A scenario starts it with purchase, answers with
 * store-buy or store-cancel, and after buying takes the goods with collect-purchase. The steps on
 * windows are made by running other scenario commands.
 */
#include "commerce/shop/CommerceService.h"
#include "platform/billing/TestStore.h"
#include "tests/support/Scenario.h"

SCENARIO_COMMAND("purchase PRODUCT") {
    auto& commerce = scenario.Get<CommerceService>();
    const auto target = commerce.GetCommerceTarget(line.Text(0));
    if (!target || !commerce.TryPurchase({*target}))
        Fail("it cannot be bought");
}

SCENARIO_COMMAND("store-buy") {
    scenario.Run("tap TestStore/Buy");
}

SCENARIO_COMMAND("store-cancel") {
    scenario.Run("tap TestStore/Cancel");
    scenario.Run("wait-no-window PurchaseTouchBlocker");
}

SCENARIO_COMMAND("collect-purchase") {
    scenario.Run("wait-window PurchaseSuccess");
    scenario.Run("tap PurchaseSuccess/Collect");
    scenario.Run("wait-no-window PurchaseSuccess");
}

SCENARIO_COMMAND("expect-unconfirmed COUNT") {
    // cmp_not_equal compares the unsigned size with the signed COUNT by value, so a COUNT of -1 is
    // not turned into a huge number.
    if (const size_t count = scenario.Get<TestStore>().Unconfirmed().size(); std::cmp_not_equal(count, line.Integer(0)))
        Fail("the store holds {} unconfirmed purchases", count);
}
