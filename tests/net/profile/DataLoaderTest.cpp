/*
 * Plays whole games on a virtual device against a test server and checks when the profile is
 * saved, uploaded, fetched, merged or rolled back. A test changes the live profile, lets time or
 * frames pass so that the loader can act, then compares up to four records: the balance in memory,
 * the save files on the device, the profile stored on the server and the requests it received.
 * Each game starts with 1000 coins, so the expected balances are sums from there. Several tests
 * put a folder where a file must go, or swap in an empty server, to force the failure paths.
 */
#include "net/profile/DataLoader.h"

#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/currency/Currencies.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/MeUserData.h"
#include "economy/ReturningRewardsHolder.h"
#include "engine/di/SignalBus.h"
#include "engine/system/DiskFileSystem.h"
#include "net/sync/ProfileDataJson.h"
#include "server/Backend.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

namespace {

class DataLoaderTest : public GameTest {
protected:
    static constexpr CurrencyType Coins = CurrencyType::Coins;

    // The half second lets the requests made at startup finish before they are forgotten, so the
    // first Traffic() of a test shows only what that test caused.
    DataLoaderTest() {
        Seconds(0.5f);
        TheServer().ForgetRequests();
    }

    TestServer& TheServer() { return Device().Server(); }
    DataLoader& Loader() const { return Get<DataLoader>(); }
    std::string PathOf(const char* file) { return Device().Folder() / file; }
    // Reads and parses the file anew on each call, so it shows what reached the disk and not what
    // the running game holds.
    int64_t CoinsIn(const char* file) {
        return PlayerDataSaveService::GetSaveObjectFromText(DiskFileSystem().Read(PathOf(file)))
            .ProfileData->Currencies->Coins;
    }
    int64_t SavedCoins() { return CoinsIn("player_data_stable"); }
    int64_t UploadedCoins() { return TheServer().StoredProfile()["Currencies"]["Coins"].TryLong(); }

    /// The loader's requests since this was last asked.
    std::string Traffic() {
        // Requests become words in the order they were made, whatever status they got, and other
        // paths are left out. Reading clears the server's record, so a second call in a row
        // returns an empty string.
        std::string traffic;
        for (const auto& [request, status] : TheServer().Exchanges()) {
            if (request.Path == "/api/time/")
                traffic += "time ";
            else if (request.Path == "/api/profiles/")
                traffic += request.Method == "PUT"                          ? "upload "
                           : request.Header("X-Spinner-RequestType") == "2" ? "small "
                                                                            : "full ";
        }
        TheServer().ForgetRequests();
        return traffic;
    }

    /// Lets time pass without running all of its frames.
    void Idle(int seconds) {
        // The clock jumps over all but the last two seconds, which run as frames so that timers
        // now due can fire. Idle(18) jumps 16 and runs 2; seconds must be at least 2, or the clock
        // would be moved backwards.
        Device().Clock().Advance(TimeSpan::FromSeconds(seconds - 2));
        Seconds(2);
    }

    TestServer& MeetAnEmptyServerNextTime() {
        // The new server has a clock of its own, and the device's transport holds it. A later call
        // replaces that transport, so the reference from an earlier call should not be used after
        // it.
        auto empty = std::make_shared<TestServer>(std::make_shared<VirtualClock>());
        Device().Transport = empty;
        return *empty;
    }

    void SyncFully() {
        Loader().Sync(SyncType::Full, true);
        Frames(10);
    }
};

TEST_F(DataLoaderTest, SavesEvery20SecondsAndUploadsEvery120) {
    Give(Coins, 1);
    // The idles add up to 18, 22, 38, 118 and 122 seconds, so the checks fall two seconds to
    // either side of the save at 20 and the upload at 120, and two seconds short of the save at
    // 40.
    Idle(18);
    EXPECT_EQ(SavedCoins(), 1000);
    Idle(4);
    EXPECT_EQ(SavedCoins(), 1001);
    Give(Coins, 1);
    Idle(16);
    EXPECT_EQ(SavedCoins(), 1001);
    Idle(80);
    EXPECT_EQ(SavedCoins(), 1002);
    EXPECT_EQ(Traffic(), "");
    Idle(4);
    EXPECT_EQ(Traffic(), "upload ");
    EXPECT_EQ(UploadedCoins(), 1002);
}

TEST_F(DataLoaderTest, TheTimeAwayChoosesTheSync) {
    int longAbsences = 0;
    Get<SignalBus>().Subscribe<LongLostFocus>(this, [&] { ++longAbsences; });
    const std::pair<double, const char*> cases[] = {{30, "upload time "},  {59.9, "upload time "},
                                                    {60, "upload small "}, {90, "upload small "},
                                                    {300, "upload full "}, {301, "upload full "}};
    for (const auto& [seconds, traffic] : cases) {
        Away(seconds);
        EXPECT_EQ(Traffic(), traffic) << seconds;
    }
    // Only the absences of 300 and 301 seconds count as long, the same limit at which the sync
    // becomes a full one.
    EXPECT_EQ(longAbsences, 2);

    // Each call skips one pause or one resume: the 400 seconds away send nothing, and the next
    // absence behaves as usual again.
    Loader().DisableNextSyncOnPause();
    Loader().DisableNextSyncOnResume();
    Away(400);
    EXPECT_EQ(Traffic(), "");
    Away(1);
    EXPECT_EQ(Traffic(), "upload time ");
}

TEST_F(DataLoaderTest, WhatIsAskedWhileBusyWaitsItsTurn) {
    Loader().Sync(SyncType::TimeOnly, false);
    Loader().Sync(SyncType::Full, true);
    Loader().Sync(SyncType::Small, true);
    Loader().Sync(SyncType::Full, false);
    Loader().Save(true);
    Frames(20);
    // The time request was already under way. Of the syncs asked for meanwhile only the Small one
    // goes out, in place of the Full before it, and the upload precedes it although it was asked
    // for last.
    EXPECT_EQ(Traffic(), "time upload small ");
}

TEST_F(DataLoaderTest, SaveAndSyncLoadsAgainOnceTheUploadIsStored) {
    int completions = 0;
    Get<SignalBus>().Subscribe<ProfilePutDataCompleted>(this, [&] { ++completions; });
    Loader().SaveAndSyncGame();
    Frames(10);
    Loader().SaveGameAndFireSignal();
    Frames(10);
    EXPECT_EQ(Traffic(), "upload full upload ");
    EXPECT_EQ(completions, 1);
}

TEST_F(DataLoaderTest, UnlimitedLivesAreSavedAtOnceWhenTheyStart) {
    Give(CurrencyType::ShieldMinutes, 30);
    Give(CurrencyType::ShieldMinutes, 30);
    Frames(10);
    EXPECT_EQ(Traffic(), "upload ");
}

TEST_F(DataLoaderTest, ARefusedLoginStopsUploadsUntilTheReload) {
    TheServer().Force(423);
    Loader().Sync(SyncType::Small, true);
    Frames(5);
    TheServer().Recover();
    Give(Coins, 7);
    Loader().Save(true);
    Frames(5);
    // The refused sync is the only request: the save made afterwards reaches the disk but is not
    // uploaded, even though the server has recovered.
    EXPECT_EQ(Traffic(), "small ");
    EXPECT_EQ(SavedCoins(), 1007);

    Loader().SaveStatus = SaveAvailability::ReadyForSave;
    SyncFully();
    Loader().Save(true);
    Frames(5);
    EXPECT_EQ(Traffic(), "full upload ");
    EXPECT_EQ(UploadedCoins(), 1007);
}

TEST_F(DataLoaderTest, ClosingUploadsAndTheServersCopyReplacesALostSave) {
    Give(Coins, 234);
    Quit();
    EXPECT_EQ(SavedCoins(), 1234);
    std::filesystem::remove(PathOf("player_data_stable"));
    Start();
    EXPECT_EQ(Balance(Coins), 1234);
}

TEST_F(DataLoaderTest, UnsavedProgressSurvivesAFullSyncButALossDoesNot) {
    Give(Coins, 50);
    Get<Library>().Get<GameStats>()->TotalSpins = 10;
    SyncFully();
    EXPECT_EQ(Balance(Coins), 1050);

    // Nine spins are fewer than the ten of the sync before, so this counts as a loss and the ten
    // come back.
    Get<Library>().Get<GameStats>()->TotalSpins = 9;
    SyncFully();
    EXPECT_EQ(Get<Library>().Get<GameStats>()->TotalSpins, 10);
}

TEST_F(DataLoaderTest, OnlyAFailedValidationRollsTheProfileBack) {
    Get<Library>().Get<GameStats>()->TotalSpins = 10;
    ASSERT_TRUE(Loader().SaveGame());
    Give(Coins, 5);
    Get<Library>().Get<GameStats>()->TotalSpins = 9;
    EXPECT_FALSE(Loader().SaveGame());
    EXPECT_EQ(Balance(Coins), 1000);

    // A folder in a file's place makes writing it fail.
    std::filesystem::create_directories(PathOf("player_data_current_tmp/x"));
    Give(Coins, 5);
    EXPECT_FALSE(Loader().SaveGame());
    EXPECT_EQ(Balance(Coins), 1005);
    // Both failures report the same event; only the balance tells a rollback from a failed write.
    EXPECT_EQ(Events("save-validation-error").size(), 2u);
}

TEST_F(DataLoaderTest, ACacheThatCannotBeWrittenDoesNotStopTheSave) {
    std::filesystem::remove(PathOf("LocalSettings.json"));
    // The child x keeps the folder from being empty, so a plain remove cannot clear it away.
    std::filesystem::create_directories(PathOf("LocalSettings.json/x"));
    Give(Coins, 5);
    EXPECT_TRUE(Loader().SaveGame());
    EXPECT_EQ(SavedCoins(), 1005);
}

TEST_F(DataLoaderTest, AServerThatKnowsNoPlayerStartsAfreshButEveryPlayedProfileIsKept) {
    Options.Build.OwnServer = false;
    for (const int earned : {11, 22}) {
        Give(Coins, earned);
        MeetAnEmptyServerNextTime();
        Restart();
        EXPECT_EQ(Balance(Coins), 1000);
    }
    // Each round starts again from 1000, hence 1022 and not 1033, and the older backup keeps the
    // lower number.
    EXPECT_EQ(CoinsIn("player_data_backup_1"), 1011);
    EXPECT_EQ(CoinsIn("player_data_backup_2"), 1022);
}

TEST_F(DataLoaderTest, TheGamesOwnServerThatKnowsNoPlayerLearnsThePlayedSave) {
    Give(Coins, 11);
    const std::string player = Get<Library>().Get<MeUserData>()->UserId();
    TestServer& empty = MeetAnEmptyServerNextTime();
    // Set before the restart, when this server first meets the device and gives it the id compared
    // below.
    empty.Backend().Dice = Random(7);
    Restart();
    EXPECT_EQ(Balance(Coins), 1011);
    // The server gives the device an id of its own choosing: a device never names its own.
    const std::string given = Get<Library>().Get<MeUserData>()->UserId();
    EXPECT_NE(given, player);
    EXPECT_FALSE(std::filesystem::exists(PathOf("player_data_backup_1")));
    EXPECT_EQ(empty.StoredProfile()["Currencies"]["Coins"].TryLong(), 1011);
    EXPECT_EQ(empty.StoredProfile()["UserData"]["UserId"], given);

    // Without a save, the device is a new player.
    MeetAnEmptyServerNextTime();
    Kill();
    std::filesystem::remove(PathOf("player_data_stable"));
    Start();
    EXPECT_EQ(Balance(Coins), 1000);
}

TEST_F(DataLoaderTest, AFirstSaveThatFailsIsReportedAndTriedAgain) {
    MeetAnEmptyServerNextTime();
    Kill();
    std::filesystem::create_directories(PathOf("player_data_stable_tmp/x"));
    Launch();
    Seconds(1);
    EXPECT_FALSE(IsLoaded());
    EXPECT_EQ(Events("save-validation-error").size(), 1u);

    // The game is not launched again: the one still loading has to recover by itself.
    std::filesystem::remove_all(PathOf("player_data_stable_tmp"));
    FinishLoading();
}

TEST_F(DataLoaderTest, WithNoProfileAnywhereLoadingIsReportedAndTriedAgain) {
    Kill();
    std::filesystem::remove(PathOf("player_data_stable"));
    // The player's row stays, but its profile is the JSON text null, so the server has nothing to
    // offer either.
    TheServer().Backend().Store.Execute("UPDATE players SET profile = 'null'");
    Launch();
    Seconds(3);
    EXPECT_FALSE(IsLoaded());
    EXPECT_EQ(Traffic(), "full full ");
    EXPECT_EQ(Events("save-load-error").size(), 2u);
}

TEST_F(DataLoaderTest, TheServersEditsTakeEffectOnce) {
    struct Case {
        int64_t Wallet, Edit, Left;
    };
    // Edits come in thousandths of a coin: 5000 adds 5, and 500 adds nothing. A loss takes at most
    // 64% of the wallet, fractions dropped: 20,000 from 15,000 takes 9600 and leaves 5400, and
    // from 10,001 takes 6400 and leaves 3601.
    for (const auto [wallet, edit, left] : {Case{0, 5000, 5}, Case{10, 500, 10}, Case{10'000, -3'000'000, 7000},
                                            Case{15'000, -20'000'000, 5400}, Case{10'001, -20'000'000, 3601}}) {
        Get<Library>().Get<Currencies>()->Coins = wallet;
        TheServer().EditCurrency(1, edit);
        SyncFully();
        // The second sync would change the balance again if the edit were not used up by the
        // first.
        SyncFully();
        EXPECT_EQ(Balance(Coins), left) << edit;
    }
    EXPECT_EQ(Events("raided-while-offline").at(1).ToText(), R"({"coins":"-3000","coins_adjusted":"3000"})");
}

TEST_F(DataLoaderTest, ReturningRewardsWaitUntilTheyArePaid) {
    TheServer().AddReturningReward(1, 2000);
    TheServer().AddReturningReward(16, 4);
    SyncFully();
    TheServer().AddReturningReward(16, 1);
    SyncFully();
    SyncFully();
    // The two rewards of kind 16 add up to 5 while they wait, and the third sync neither repeats
    // nor drops them.
    EXPECT_THAT(Get<ReturningRewardsHolder>().PendingRewards(),
                testing::ElementsAre(PlayerCurrency::Coins(2), PlayerCurrency::HardCurrency(5)));
}

TEST_F(DataLoaderTest, AFailedAccountSwitchReportsItsStatusAndNotTheProfile) {
    const PlayerData other = PlayerDataSaveService::GetSaveObjectFromText(TheServer().StoredProfile().ToText());
    EXPECT_TRUE(Loader().SwitchToDifferentAccount("me", other, {.UserId = "other"}));
    EXPECT_EQ(Get<Library>().Get<MeUserData>()->UserId(), "other");
    EXPECT_EQ(Events("switch-account-success").at(0), Json("me->other"));

    std::filesystem::create_directories(PathOf("player_data_stable_tmp/x"));
    EXPECT_FALSE(Loader().SwitchToDifferentAccount("me", other, {.UserId = "other"}));
    EXPECT_THAT(Events("switch-account-error").at(0).TryString(), testing::StartsWith("STABLE_SAVE_ERROR"));
}

} // namespace
