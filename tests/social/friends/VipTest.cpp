/*
 * Runs the VIP rules against a whole game: first the level and frame that a given experience
 * yields on a player's frame, then the path from added experience to a paid level-up. The second
 * test goes from a trial call to the claiming one and on through a killed and restarted game, so
 * that the claimed level and the coins are read back from the save.
 */
#include "commerce/vip/VipExperienceService.h"
#include "commerce/vip/VipRecords.h"
#include "data/Library.h"
#include "data/records/UserData.h"
#include "economy/PlayerCurrencyService.h"
#include "shell/players/UserFrameView.h"
#include "social/friends/views/UserFrames.h"
#include "tests/support/GameTest.h"

namespace {

using VipTest = GameTest;

TEST_F(VipTest, EveryPlayersFrameShowsTheLevelAndFrameOfTheirExperience) {
    const auto& frames = Get<UserFrames>();
    struct Case {
        int64_t Experience;
        int Level;
        int Frame;
    };
    for (const Case& c :
         {Case{0, 0, 0}, Case{99, 0, 0}, Case{100, 1, 1}, Case{350, 2, 1}, Case{3000, 5, 3}, Case{1'000'000, 10, 5}}) {
        // Thresholds are tried from both sides: 99 gives level 0 and 100 gives level 1. Several
        // levels can share a frame, as 100 and 350 do with frame 1.
        const auto frame = frames.Of(std::make_shared<UserData>("AB00000001", "Ann", "", c.Experience));
        EXPECT_EQ(frame->Level, c.Level) << c.Experience;
        EXPECT_EQ(frame->FrameId, c.Frame) << c.Experience;
    }
    EXPECT_EQ(Get<VipSettings>().GetFrameVisual(3).SpriteName, "vip_frame_3");
    // An id without a visual, such as 9, must give an empty path.
    EXPECT_TRUE(Get<VipSettings>().GetFrameVisual(9).Path.empty());
}

TEST_F(VipTest, ALevelUpPaysEveryLevelPassedInTheSameSaveThatClaimsIt) {
    auto& vip = Get<VipExperienceService>();
    auto& wallet = Get<PlayerCurrencyService>();
    vip.AddVipExperience(350);
    // With true the call reports that a level-up is due but claims nothing, so the claimed level
    // is still 0 below.
    EXPECT_TRUE(vip.TryShowVipLevelUp(true));
    EXPECT_EQ(Get<Library>().Get<VipCache>()->ClaimedVipLevel, 0);
    const auto rewards = vip.GetRewards(0, 2);
    ASSERT_TRUE(rewards.contains(CurrencyType::Coins));
    // Read just before the claiming call, so that the difference after the restart is the reward
    // for levels 1 and 2.
    const int64_t coins = wallet.GetCount(CurrencyType::Coins);

    EXPECT_TRUE(vip.TryShowVipLevelUp(false));
    EXPECT_EQ(Events("vip_levelup").size(), 1u);
    // The game ends before the popup has shown: the level and its rewards were saved together.
    Kill();
    Start();
    EXPECT_EQ(Get<Library>().Get<VipCache>()->ClaimedVipLevel, 2);
    EXPECT_EQ(Get<PlayerCurrencyService>().GetCount(CurrencyType::Coins), coins + rewards.at(CurrencyType::Coins));
    EXPECT_FALSE(Get<VipExperienceService>().TryShowVipLevelUp(false));
}

} // namespace
