#include "data/Library.h"
#include "game/match/PairtileService.h"
#include "game/match/records/PairtileCache.h"
#include "game/match/records/PairtileRewardsData.h"
#include "game/match/rules/LevelSandbox.h"
#include "tests/support/GameTest.h"
#include "tests/support/LevelSolutions.h"

class ShippedLevelsTest : public GameTest {
protected:
    /// What the game would start for a player of that difficulty.
    LevelSetup SetupOf(int level, int difficulty) {
        Get<Library>().Get<PairtileCache>()->Difficulty = difficulty;
        const auto& pairtile = Get<PairtileService>();
        return pairtile.GetLevelSetup(pairtile.GetLevelInfo(level).SubData).value();
    }
};

TEST_F(ShippedLevelsTest, EverySublevelIsWonByItsSolutionAndPaysItsReward) {
    LevelSandbox game;
    for (int level = 1; level <= PairtileService::MAX_LEVEL; ++level) {
        std::vector<std::vector<PlayerCurrency>> rewards;
        for (const auto& [subLevel, difficulty] : {std::pair{1, 1}, {2, PairtileService::MAX_DIFFICULTY}}) {
            const PairtileState& state = game.Start(SetupOf(level, difficulty));
            SCOPED_TRACE(state.GameId.ToString());
            ASSERT_EQ(state.GameId, (PairtileId{level, subLevel}));
            for (const int index : LevelSolutions().at(state.GameId)) {
                ASSERT_TRUE(!state.Won && !state.Hand.IsFull() && state.IsClickValid(index));
                game.Tap(index);
            }
            EXPECT_TRUE(state.Won);

            const auto row = Get<PairtileService>().GetLevelRewards(level);
            ASSERT_TRUE(row && row->Rewards.size() == 2);
            EXPECT_EQ(row->Rewards[0], PlayerCurrency::BuildToken(1));
            EXPECT_EQ(row->Rewards[1].Type, CurrencyType::Coins);
            rewards.push_back(row->Rewards);
        }
        EXPECT_EQ(rewards[0], rewards[1]);
    }
}

TEST_F(ShippedLevelsTest, EachSpecialFirstAppearsWhereItsTutorialIs) {
    using enum MatchSpecialType;
    using Kind = std::pair<MatchSpecialType, int>;
    std::map<Kind, int> first;
    for (int level = 1; level <= PairtileService::MAX_LEVEL; ++level) {
        const PairtileLayoutData layout = SetupOf(level, 1).Layout;
        for (size_t index = 0; index < layout.X.size(); ++index) {
            const MatchSpecialType type = layout.Specials[index];
            first.emplace(Kind{type, type == TargetTile ? layout.SpecialId[index] : 0}, level);
        }
    }
    const std::map<Kind, int> tutorials{
        {{None, 0}, 1},
        {{Oscar, 0}, 3},
        {{Curtain, 0}, 6},
        {{TargetTile, MatchItem::GoldTile}, 9},
        {{TargetTile, MatchItem::CarpetTile}, 26},
        {{TargetTile, MatchItem::BirdTile}, 64},
        {{Magnet, 0}, 71},
        {{Blinds, 0}, 81},
        {{Bomb, 0}, 91},
    };
    EXPECT_EQ(first, tutorials);
}
