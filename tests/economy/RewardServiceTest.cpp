/*
 * Checks how reward rows are looked up and turned into view data, and that claim animations which
 * overlap all come to an end. The lookups replace the repository's rows first, so they don't
 * depend on the game's own data.
 */
#include "economy/rewards/RewardService.h"

#include "data/Library.h"
#include "economy/CurrenciesEvents.h"
#include "economy/rewards/TournamentRewardItem.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST_F(GameTest, RewardRowsAreFoundByKeyOrByTheHighestTierReached) {
    const auto tier = [](int village) { return RewardTarget{RewardSourceType::Event, 1, 0, village}; };
    Get<Library>().GetStructRepository<RewardData, RewardTarget>()->SetData({{tier(2), {PlayerCurrency::Coins(1000)}},
                                                                             {tier(2), {PlayerCurrency::Coins(2000)}},
                                                                             {tier(9), {PlayerCurrency::Coins(9000)}}});
    const auto& rewards = Get<RewardService>();
    // Rows hold coins at the larger scale, and the service hands out 9 for 9000.
    EXPECT_THAT(*rewards.GetRewardItems(tier(9)), ElementsAre(PlayerCurrency::Coins(9)));
    // An exact lookup finds nothing for village 20, whereas the closest one falls back to the row
    // for 9. Village 1 lies below the lowest row, so even the closest lookup comes back empty.
    EXPECT_FALSE(rewards.GetRewardItems(tier(20)));
    EXPECT_THAT(*rewards.GetClosestRewardItems(tier(20)), ElementsAre(PlayerCurrency::Coins(9)));
    EXPECT_FALSE(rewards.GetClosestRewardItems(tier(1)));

    const auto shown = RewardService::CreateRewardViewDatas({PlayerCurrency::BuildToken(2)}, true);
    EXPECT_EQ(shown.at(0), (TournamentRewardItemViewData{"2", CurrencyType::BuildToken}));
}

TEST_F(GameTest, OverlappingBurstsAllEnd) {
    std::vector<CustomAnimationType> done;
    Get<SignalBus>().Subscribe<CustomAnimationDoneSignal>(this, [&](const CustomAnimationDoneSignal& signal) {
        // One signal can carry several finished animations, so all of them are appended.
        done.insert(done.end(), signal.AnimationsDone.begin(), signal.AnimationsDone.end());
    });
    Get<CurrenciesEvents>().PlayClaimAnimation(PlayerCurrency::HardCurrency(5), true);
    Seconds(0.5f);
    // Starts half a second into the first burst; each burst must still be reported once, in the
    // order they began.
    Get<CurrenciesEvents>().PlayClaimAnimation(PlayerCurrency::Energy(2), true);
    EXPECT_TRUE(Get<AllScreenAnimationsController>().IsAnimationInProgress());
    Seconds(2);
    EXPECT_FALSE(Get<AllScreenAnimationsController>().IsAnimationInProgress());
    EXPECT_THAT(done, ElementsAre(CustomAnimationType::Gem, CustomAnimationType::AddEnergy));
}
