#include "net/requests/DeviceSecret.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "economy/CurrencyType.h"
#include "server/Backend.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using DeviceSecretTest = UnstartedGameTest;

/// The step from a game and a server that knew no secrets: neither side needs more than the next contact.
TEST_F(DeviceSecretTest, APlayerFromBeforeSecretsIsGivenOneAndKeepsTheirPlayer) {
    Start();
    const std::string user = Get<Library>().Get<MeUserData>()->UserId();
    Give(CurrencyType::Coins, 700);
    const int64_t coins = Balance(CurrencyType::Coins);
    Quit();
    std::filesystem::remove(Device().Folder() / "Device/secret");
    Device().Server().Backend().Store.Execute("DELETE FROM devices");

    Start();
    EXPECT_EQ(Get<Library>().Get<MeUserData>()->UserId(), user);
    const std::string secret = Get<DeviceSecret>().Value();
    EXPECT_EQ(secret.size(), 64u);
    Restart();
    EXPECT_EQ(Get<DeviceSecret>().Value(), secret);
    EXPECT_EQ(Get<Library>().Get<MeUserData>()->UserId(), user);
    EXPECT_EQ(Balance(CurrencyType::Coins), coins);
    for (const TestServer::Exchange& exchange : Device().Server().Exchanges())
        EXPECT_LT(exchange.Status, 400) << exchange.Request.Path;
}

} // namespace
