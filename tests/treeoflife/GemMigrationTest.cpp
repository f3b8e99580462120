/*
 * Follows one gem migration through a failed profile upload to a later one that succeeds. The gems
 * are paid on the claim, while the window waits for an upload to get through; the events sent
 * meanwhile show what was reported. The steps build on each other, as the forced error lasts until
 * Recover and the event counts add up.
 */
#include "data/Library.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/di/SignalBus.h"
#include "net/requests/Api.h"
#include "net/requests/NetworkSignals.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestDevice.h"
#include "tests/support/TestServer.h"
#include "treeoflife/TolCache.h"
#include "treeoflife/gemmigration/GemMigrationController.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class GemMigrationTest : public GameTest {
protected:
    TestServer& Server() { return Device().Server(); }
    /// Opens the window over 3 speed-ups and 2 tornado tokens and counts them into 402 gems.
    void Counted() {
        const auto tree = Get<Library>().Get<TolCache>();
        ASSERT_TRUE(tree);
        tree->Currencies.SpeedupCars = 3;
        tree->Currencies.TornadoTokens = 2;
        Get<UiOrchestrator>().Open<GemMigrationController>();
        Seconds(1);
        ASSERT_TRUE(IsOpen(UiBlueprintType::GemMigration));
        // The gems are counted up over some time, so the helper waits until the claim button
        // appears.
        Tap("Exchange");
        ASSERT_TRUE(RunUntil([&] { return Find("Claim").IsActiveInHierarchy(); }));
    }
};

TEST_F(GemMigrationTest, AFailedUploadIsReportedOnceAndLetsThePlayerGoOnUntilTheNextUploadGetsThrough) {
    Counted();
    // Read after the counting and before the claim, so the difference is what the claim alone
    // pays.
    const int64_t gems = Balance(CurrencyType::HardCurrency);
    Server().Force(500, "/profiles");
    // Drops the requests made so far, so that the single PUT below is the one the claim caused.
    Server().ForgetRequests();
    Tap("Claim");
    Seconds(3);
    EXPECT_EQ(Balance(CurrencyType::HardCurrency), gems + 402) << "paid before the server confirms";
    EXPECT_EQ(Events("gem-migration-error").size(), 1u);
    EXPECT_EQ(Server().Requests("PUT", "/profiles").size(), 1u) << "no upload again at once";
    EXPECT_FALSE(IsOpen(UiBlueprintType::TouchBlocker));
    EXPECT_TRUE(IsOpen(UiBlueprintType::GemMigration));
    EXPECT_TRUE(Events("gem-migration-success").empty());

    // Answers to other requests meanwhile: only a failure is reported, with its code and text.
    Get<SignalBus>().Fire(ServerResponseSignal{.Address = Api::ServerTimeUrl, .Success = true});
    Get<SignalBus>().Fire(
        ServerResponseSignal{.Address = Api::ServerTimeUrl, .Success = false, .ErrorCode = 404, .Error = "Not found"});
    // The successful answer added nothing and the failed one added the second entry, although it
    // came from another address than the profile upload.
    const std::vector<Json> errors = Events("gem-migration-error");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1].TryString(), "404 Not found");

    Server().Recover();
    Seconds(125);
    EXPECT_FALSE(IsOpen(UiBlueprintType::GemMigration)) << "the regular upload's answer closes it";
    ASSERT_EQ(Events("gem-migration-success").size(), 1u);
    EXPECT_EQ(Events("gem-migration-error").size(), 2u);
    // The late success confirms the payment and does not pay the 402 again.
    EXPECT_EQ(Balance(CurrencyType::HardCurrency), gems + 402);
}

} // namespace
