/*
 * Drives the windows for quitting, updating, maintenance and lost connection in a running game.
 * Each test brings about the condition by a signal, the server or the disk, then taps the window
 * or reads what it shows. The short waits after an opening let the window settle before it is
 * tapped.
 */
#include "core/BuildInfo.h"
#include "core/time/ServerTime.h"
#include "data/records/MaintenanceParameters.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/host/Lifecycle.h"
#include "net/requests/NetworkSignals.h"
#include "platform/browser/DesktopBrowser.h"
#include "shell/connection/FailedConnectWindow.h"
#include "shell/maintenance/MaintenanceRequiredController.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

using SystemWindowsTest = UnstartedGameTest;

TEST_F(SystemWindowsTest, TheQuitWindowQuitsOnlyOnceItHasSaved) {
    const auto disk = std::make_shared<FaultyFileSystem>();
    // The disk is swapped before the reboot, so that the game which starts next saves to it.
    Device().Files = disk;
    Reboot();
    Start();
    Give(CurrencyType::Coins, 7);
    const int64_t coins = Balance(CurrencyType::Coins);
    Get<UiOrchestrator>().Open(UiBlueprintType::Quit);
    Seconds(0.4f);

    // With the disk full the save fails, so the tap must neither quit nor close the window, and
    // the player can try again.
    disk->DiskFull = true;
    Tap("Quit/Leave");
    EXPECT_FALSE(Get<Lifecycle>().IsQuitRequested());
    EXPECT_TRUE(IsOpen(UiBlueprintType::Quit));

    disk->DiskFull = false;
    Tap("Quit/Leave");
    EXPECT_TRUE(Get<Lifecycle>().IsQuitRequested());
    // Killed rather than quit, so the coins found afterwards must come from what was already
    // saved.
    Kill();
    Start();
    EXPECT_EQ(Balance(CurrencyType::Coins), coins);
}

TEST_F(SystemWindowsTest, TheUpdateNoticeLeadsToTheStore) {
    Start();
    std::string opened;
    Get<DesktopBrowser>().Opened.Add(this, [&](std::string_view address) { opened = address; });
    Get<SignalBus>().Fire(MaintenanceRequiredSignal{{MaintenanceType::GameUpdate}});
    Seconds(0.4f);
    Tap("MaintenanceRequired/UpdateButton");
    EXPECT_EQ(opened, Get<BuildInfo>().StorePage);
}

TEST_F(SystemWindowsTest, MaintenanceCountsDownOnlyOnAGameClockThatDiffersFromTheDevice) {
    Start();
    Device().Server().BeginMaintenance(TimeSpan::FromMinutes(20));
    Away(301);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::MaintenanceRequired); }));
    const auto textAt = [&](TimeSpan serverBehind) {
        const DateTime device = Device().Clock().UtcNow();
        // With the device at 12:00:00 and the server 3 seconds behind, the game clock reads
        // 11:59:57. The end at 12:20:00 is then 00:20:03 away. With no difference between the
        // clocks, the text without a countdown is expected.
        ServerTime::Update(device - serverBehind);
        const MaintenanceParameters announced{MaintenanceType::ServerMaintenance, device + TimeSpan::FromMinutes(20)};
        return Get<MaintenanceRequiredController>().GetMaintenanceView({}, announced).MaintenanceTime;
    };
    EXPECT_EQ(textAt(TimeSpan::FromSeconds(3)), "We'll be back in 00:20:03");
    EXPECT_EQ(textAt(TimeSpan()), "Almost done! We'll be back very soon.");
}

TEST_F(SystemWindowsTest, EachRetryWaitsLongerUpToTenSeconds) {
    Start();
    Device().Server().Disconnect("live.txt");
    Get<SignalBus>().Fire(NetworkStateUpdatedSignal{.NetworkAvailable = false});
    Get<UiOrchestrator>().Open(UiBlueprintType::FailedToConnect);
    Seconds(0.4f);

    const auto& timer = Find<FailedConnectTimerView>("FailedToConnect/Retry");
    // Each wait is checked half a second before and after its end: for 6 seconds, the retry is
    // still barred at 5.5 and available at 6.5. The second 10 shows that the wait has stopped
    // growing.
    for (const float wait : {6, 8, 10, 10}) {
        Tap("FailedToConnect/Retry");
        Seconds(wait - 0.5f);
        EXPECT_FALSE(timer.State.RetryAvailable);
        Seconds(1);
        EXPECT_TRUE(timer.State.RetryAvailable);
    }
}

} // namespace
