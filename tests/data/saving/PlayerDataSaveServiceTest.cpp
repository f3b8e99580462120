/*
 * Saves and loads a player's profile on a disk that can be made to fail, and checks that a usable
 * copy survives. Coins mark each saved version: Save sets them, and LoadedCoins tells which
 * version a load brings back. A save goes to a temporary twin beside the stable copy first, so the
 * tests put files in either place by hand and watch which one counts. Ordinary saves are also
 * checked for lost progress against the copy on disk.
 */
#include "data/saving/PlayerDataSaveService.h"

#include "data/GameStats.h"
#include "data/currency/Currencies.h"
#include "data/profile/Upgrades.h"
#include "data/saving/PersistentPathTerminator.h"
#include "engine/json/Json.h"
#include "engine/system/FolderLock.h"
#include "engine/system/PersistentFolder.h"
#include "engine/system/Preferences.h"
#include "tests/support/DataFixture.h"

#include "tests/support/FaultyFileSystem.h"
#include <set>

class PlayerDataSaveServiceTest : public DataFixture {
protected:
    /// A disk that can also store something else than it was given.
    struct Disk : FaultyFileSystem {
        bool Corrupts = false;

        void Write(const std::string& path, std::string_view bytes) override {
            // The substitute is itself a readable profile, so parsing alone would not notice it;
            // the stored bytes have to be compared with those given. Its 666 coins would show up
            // in a load.
            FaultyFileSystem::Write(path, Corrupts ? R"({"Version":14,"Currencies":{"Coins":666}})" : bytes);
        }
    };

    // The disk is put into the device before Reboot and InstallData, and the player is loaded
    // after both.
    PlayerDataSaveServiceTest() {
        Device().Files = Files;
        Reboot();
        InstallData();
        Player = {LoadProfile()};
    }

    PlayerDataSaveService& Saves() const { return Get<PlayerDataSaveService>(); }
    std::string PathOf(const char* name) const { return Get<PersistentFolder>().PathOf(name); }

    // Changes the one player kept by the fixture, so other values set by a test, such as the
    // spins, carry over into later saves.
    LocalSaveStatus Save(int64_t coins, bool force = false) {
        Player.ProfileData->Currencies->Coins = coins;
        return (force ? Saves().ForceSaveProfile(Player) : Saves().SaveProfileLocal(Player)).Status;
    }

    int64_t LoadedCoins() const {
        const auto profile = Saves().LoadPlayerData().PlayerData.ProfileData;
        // A load that yields no profile gives -1, a value the tests do not save.
        return profile ? profile->Currencies->Coins : -1;
    }

    std::shared_ptr<Disk> Files = std::make_shared<Disk>();
    PlayerData Player;
};

TEST_F(PlayerDataSaveServiceTest, SaysWhyNothingWasLoaded) {
    EXPECT_EQ(Saves().LoadPlayerData().Result.ToString(), "FileNotFound");
    // The hundred thousand open brackets have to end in an error and not exhaust the stack. A byte
    // order mark before the text is skipped, so the last case loads.
    const std::pair<std::string, const char*> cases[] = {{"", "FileEmpty"},
                                                         {"{", "FailedToDeserialize"},
                                                         {"null", "FailedToDeserialize"},
                                                         {std::string(100'000, '['), "FailedToDeserialize"},
                                                         {"\xEF\xBB\xBF{}", "None"}};
    for (const auto& [text, result] : cases) {
        Files->Write(PathOf("player_data_stable"), text);
        EXPECT_EQ(Saves().LoadPlayerData().Result.ToString(), result);
    }
}

TEST_F(PlayerDataSaveServiceTest, ASaveCutShortAtAnyStepLeavesTheOldOrTheNewProfile) {
    EXPECT_TRUE(Save(1).PrevNotFound);
    for (const bool force : {false, true}) {
        std::set<int64_t> survivors;
        bool finished = false;
        // Each round lets the disk work for one step more before it fails, until a save gets
        // through. That interrupts the save at each step without the test knowing how many there
        // are.
        for (int steps = 0; !finished; ++steps) {
            // Every round starts from a whole profile with 1 coin; the limit on steps was lifted
            // at the end of the round before.
            ASSERT_TRUE(Save(1));
            Files->StepsLeft = steps;
            finished = Save(2, force).Success;
            // Loading is tried while the disk still fails and again once it works. Both must give
            // the same profile, so an interrupted save cannot change its outcome later.
            const int64_t whileBroken = LoadedCoins();
            Files->StepsLeft.reset();
            EXPECT_EQ(LoadedCoins(), finished ? 2 : whileBroken);
            survivors.insert(whileBroken);
        }
        // Both versions have to turn up and nothing else: a -1 here would mean that a cut at some
        // step left no profile.
        EXPECT_EQ(survivors, (std::set<int64_t>{1, 2}));
    }
}

TEST_F(PlayerDataSaveServiceTest, AFullOrLyingDiskKeepsTheOldProfile) {
    Save(1);
    Files->DiskFull = true;
    // The failure strikes the temporary twin, so the stable copy is not touched. The prefix tells
    // an ordinary save from a forced one.
    EXPECT_EQ(Save(2).ToString(), "PRIMARY_SAVE_ERROR: FailedToWriteToTemp");
    EXPECT_EQ(Save(2, true).ToString(), "STABLE_SAVE_ERROR: FailedToWriteToTemp");
    EXPECT_EQ(LoadedCoins(), 1);

    Files->DiskFull = false;
    Files->Corrupts = true;
    // Writing reports no error here; the difference is found when the twin is read back, before it
    // can replace the stable copy.
    EXPECT_EQ(Save(2, true).StableSaveError, FileSaveError::FailedToReadTemp);
    EXPECT_EQ(LoadedCoins(), 1);
}

TEST_F(PlayerDataSaveServiceTest, AWholeTwinBecomesTheStableCopy) {
    // With a twin and no stable copy, the first load takes the twin and puts it in place. The
    // second load shows that the content was moved and not just read.
    Files->Write(PathOf("player_data_stable_tmp"), R"({"Version":14,"Currencies":{"Coins":3}})");
    EXPECT_EQ(LoadedCoins(), 3);
    EXPECT_FALSE(Files->Exists(PathOf("player_data_stable_tmp")));
    EXPECT_EQ(LoadedCoins(), 3);
}

TEST_F(PlayerDataSaveServiceTest, LostProgressNeverReachesTheStableCopy) {
    // Spins double as coins, so LoadedCoins tells which of these saves was the last to be stored.
    const auto save = [&](int spins, int village, std::vector<UnitState> units) {
        Player.ProfileData->GameStats->TotalSpins = spins;
        *Player.ProfileData->Upgrades = {.VillageLevel = village, .Units = units};
        return Save(spins).ToString();
    };
    EXPECT_EQ(save(12, 3, {{3}, {2}}), "Success");
    // All decreases are listed in one message, each followed by a comma and a space.
    EXPECT_EQ(save(3, 2, {}),
              "VALIDATION_ERROR: TOTAL_SPINS_DECREASE-WAS_12_NOW_3, VILLAGE_LEVEL_DECREASE-WAS_3_NOW_2, ");
    // Units are compared by position: the second falls from 2 to 1. The additional third unit is
    // no complaint, whereas fewer units than before are, as the next case shows.
    EXPECT_EQ(save(13, 3, {{3}, {1}, {0}}), "VALIDATION_ERROR: UPGRADE_LEVEL_DECREASE-WAS_2_NOW_1, ");
    EXPECT_EQ(save(13, 3, {{0}}), "VALIDATION_ERROR: UPGRADE_LEVEL_DECREASE-UNIT_COUNT_MISMATCH_WAS_2_NOW_1, ");
    EXPECT_EQ(LoadedCoins(), 12);
    // A higher village level starts with new units, so having none is accepted here.
    EXPECT_EQ(save(13, 4, {}), "Success");
}

TEST_F(PlayerDataSaveServiceTest, TheChecksSeeWhatTheStableCopyHoldsNowNotWhatTheGameWroteLast) {
    const auto spins = [&](int count) {
        Player.ProfileData->GameStats->TotalSpins = count;
        return Save(count).ToString();
    };
    EXPECT_EQ(spins(10), "Success");
    const std::string written = Files->Read(PathOf("player_data_stable"));
    // Builds a valid profile from the text of a real save with another spin count, so the spins
    // are all that differs.
    const auto withSpins = [&](int count) {
        Json profile = Json::Parse(written);
        Json stats = profile["GameStats"];
        stats.Set("TotalSpins", count);
        profile.Set("GameStats", std::move(stats));
        return profile.ToText();
    };

    // Another copy put in its place, or a twin left by a save cut short, is what the next save is checked against.
    Files->Write(PathOf("player_data_stable"), withSpins(20));
    // The game itself last wrote 10 spins, so 15 would pass if the check relied on that instead of
    // the file with 20.
    EXPECT_EQ(spins(15), "VALIDATION_ERROR: TOTAL_SPINS_DECREASE-WAS_20_NOW_15, ");
    Files->Write(PathOf("player_data_stable"), withSpins(5));
    EXPECT_EQ(spins(8), "Success");
    Files->Write(PathOf("player_data_stable_tmp"), withSpins(30));
    // The twin outranks the stable copy, which holds 8 spins at this point.
    EXPECT_EQ(spins(9), "VALIDATION_ERROR: TOTAL_SPINS_DECREASE-WAS_30_NOW_9, ");
    // The check above has already made the twin the stable copy, so deleting this one file leaves
    // nothing to compare with.
    Files->Delete(PathOf("player_data_stable"));
    EXPECT_TRUE(Save(9).PrevNotFound);

    EXPECT_EQ(spins(12), "Success");
    // With the stable copy set aside, the next save counts as a first one and writes a new copy,
    // still with 12 spins.
    ASSERT_TRUE(Saves().SetStableCopyAside());
    EXPECT_TRUE(Save(1).PrevNotFound);
    // The check alone reports an empty text when nothing was lost, and its messages lack the
    // prefix that a refused save adds.
    EXPECT_EQ(Saves().CheckAgainstStable(Player).Status.ToString(), "");
    Player.ProfileData->GameStats->TotalSpins = 4;
    EXPECT_EQ(Saves().CheckAgainstStable(Player).Status.ToString(), "TOTAL_SPINS_DECREASE-WAS_12_NOW_4, ");
}

TEST_F(PlayerDataSaveServiceTest, AForcedSaveOfWhatTheStableCopyHoldsWritesNothingElseItWrites) {
    ASSERT_TRUE(Save(1));
    Files->DiskFull = true;
    // The full disk proves that nothing is written: saving the same content succeeds, while other
    // content fails.
    EXPECT_TRUE(Save(1, true));
    EXPECT_EQ(Save(2, true).ToString(), "STABLE_SAVE_ERROR: FailedToWriteToTemp");
    // After a failed attempt the content is no longer taken as stored, so even the old profile is
    // written again, which the full disk prevents.
    EXPECT_EQ(Save(1, true).ToString(), "STABLE_SAVE_ERROR: FailedToWriteToTemp");

    // Bytes that are no longer in place, or a twin that the next load would take instead, are written over.
    Files->DiskFull = false;
    ASSERT_TRUE(Save(1, true));
    const std::string written = Files->Read(PathOf("player_data_stable"));
    Files->Write(PathOf("player_data_stable"), R"({"Version":14,"Currencies":{"Coins":3}})");
    // The game last saved the same profile, but the file now holds other bytes, so the save may
    // not be skipped.
    EXPECT_TRUE(Save(1, true));
    EXPECT_EQ(LoadedCoins(), 1);
    Files->Write(PathOf("player_data_stable_tmp"), R"({"Version":14,"Currencies":{"Coins":3}})");
    EXPECT_TRUE(Save(1, true));
    // The twin has to go even though the stable copy is already right, since the next load would
    // prefer it.
    EXPECT_FALSE(Files->Exists(PathOf("player_data_stable_tmp")));
    EXPECT_EQ(Files->Read(PathOf("player_data_stable")), written);
}

TEST_F(PlayerDataSaveServiceTest, AReserveIsWholeOrAbsent) {
    const std::string path = PathOf("reserve");
    Files->DiskFull = true;
    EXPECT_FALSE(SaveFileOperations::TryReserveMemory(*Files, path, 1000));
    Files->DiskFull = false;
    // Success instead of "already-reserved" shows that the failed attempt left no partial file
    // behind.
    EXPECT_EQ(SaveFileOperations::TryReserveMemory(*Files, path, 1000).Message, "success");
    // An existing reserve is kept whatever size is asked for, so it still has 1000 bytes and not
    // 5.
    EXPECT_EQ(SaveFileOperations::TryReserveMemory(*Files, path, 5).Message, "already-reserved");
    EXPECT_EQ(Files->Read(path).size(), 1000u);
}

TEST_F(PlayerDataSaveServiceTest, TheWipeSparesSubfoldersAndTheRunningGamesHoldButNotTheDownloadedBundles) {
    // The hold has to last until the end of the test, because the last check tries to take the
    // folder a second time.
    const auto held = FolderLock::Take(Get<PersistentFolder>().Path());
    ASSERT_TRUE(held);
    Save(1);
    Get<Preferences>().SetInt("seen", 1);
    Files->CreateFolder(PathOf("pictures"));
    Files->CreateFolder(PathOf("bundle-cache"));
    Files->Write(PathOf("bundle-cache") + "/rooms", "bundle");
    // Saved files, preferences and the bundle cache go, while another subfolder stays. Whatever
    // the hold rests on must also be spared, or a second game could take the folder while this one
    // runs.
    PersistentPathTerminator::Delete(*Files, Get<PersistentFolder>(), Get<Preferences>());
    EXPECT_EQ(LoadedCoins(), -1);
    EXPECT_FALSE(Get<Preferences>().HasKey("seen"));
    EXPECT_TRUE(Files->Exists(PathOf("pictures")));
    EXPECT_FALSE(Files->Exists(PathOf("bundle-cache") + "/rooms"));
    EXPECT_FALSE(FolderLock::Take(Get<PersistentFolder>().Path())) << "a second game could hold the folder";
}
