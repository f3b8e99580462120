/*
 * Checks a popup chain without real windows: candidates are lambdas that note their name and
 * answer whether they opened, and the resets carry empty actions. The first test shows how a stage
 * walks its candidates and what its result means, the second the order of resets and the gates
 * asked before the friend list.
 */
#include "shell/popups/PopupChain.h"

#include "ui/windows/UiBlueprintType.h"

#include <gtest/gtest.h>

namespace {

TEST(PopupChainTest, AStageTriesItsCandidatesInOrderAndStopsAtTheFirstThatOpens) {
    PopupChain chain;
    std::vector<std::string> tried;
    const auto candidate = [&](std::string name, PopupStage stage, int order, bool opens) {
        chain.Add({name, stage, order, [&tried, name, opens] {
                       tried.push_back(name);
                       return opens;
                   }});
    };
    candidate("events", PopupStage::Bonuses, 80, true);
    candidate("login bonus", PopupStage::Bonuses, 10, false);
    candidate("team events", PopupStage::Bonuses, 90, true);
    candidate("gifts", PopupStage::News, 30, true);
    candidate("new bet", PopupStage::Quiet, 10, true);
    candidate("after the bet", PopupStage::Quiet, 20, false);

    // "login bonus" at 10 declines and "events" at 80 opens, which ends the walk before "team
    // events" at 90, so adding "events" first made no difference.
    EXPECT_TRUE(chain.TryStage(PopupStage::Bonuses));
    EXPECT_EQ(tried, (std::vector<std::string>{"login bonus", "events"}));
    // A stage without candidates answers false.
    EXPECT_FALSE(chain.TryStage(PopupStage::Side));

    // The quiet stage only speaks: every candidate is heard, and none counts as a popup.
    tried.clear();
    EXPECT_FALSE(chain.TryStage(PopupStage::Quiet));
    EXPECT_EQ(tried, (std::vector<std::string>{"new bet", "after the bet"}));
}

TEST(PopupChainTest, ResetsKeepTheirOrderAndAClosedGateHoldsTheFriendList) {
    PopupChain chain;
    chain.AddReset({40, UiBlueprintType::Gifts, {}});
    chain.AddReset({10, UiBlueprintType::FacebookLoginBonus, {}});
    ASSERT_EQ(chain.Resets().size(), 2u);
    EXPECT_EQ(chain.Resets()[0].Window, UiBlueprintType::FacebookLoginBonus);

    EXPECT_TRUE(chain.FriendListGatesOpen());
    bool ready = false;
    // The gate reads ready by reference and is asked again on each call, so changing the variable
    // is enough to open it.
    chain.AddFriendListGate([&] { return ready; });
    EXPECT_FALSE(chain.FriendListGatesOpen());
    ready = true;
    EXPECT_TRUE(chain.FriendListGatesOpen());
}

} // namespace
