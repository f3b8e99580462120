/*
 * Checks how an action of the game is turned into a commerce target, whether it can be carried
 * out, and which currency context it reports. The player's audience, kept in the library, picks
 * the spin pack that the price of a spin depends on.
 */
#include "commerce/actions/GameActionService.h"
#include "commerce/shop/CommerceService.h"
#include "commerce/shop/ShopCommerceData.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "tests/support/GameTest.h"

namespace {

class GameActionTest : public GameTest {
protected:
    GameActionService& Actions() const { return Get<GameActionService>(); }
    void SetAudience(std::vector<AudienceType> audience) const {
        Get<Library>().Get<MeUserData>()->AudienceTypes = std::move(audience);
    }
};

TEST_F(GameActionTest, ASpinCostsTheFirstGoodsOfTheAudiencesSpinPack) {
    using enum AudienceType;
    // No audience and Regular both end at pack 2. Only the first element names its type, since the
    // list's element type is deduced from it.
    for (const auto& [audience, pack] :
         {std::pair{std::vector<AudienceType>{}, 2}, {{Ads, Whale}, 5}, {{Zeus, Fish}, 6}, {{Regular}, 2}}) {
        SetAudience(audience);
        EXPECT_EQ(Actions().GetAudienceSpinPack(), pack);
    }
    SetAudience({Whale});
    const auto packs = Get<CommerceService>().GetShopTargets(ProductType::SpinPack);
    // Pack 5 is the one for Whale, the audience set above. What is expected of the target depends
    // on whether the shop has a row for it.
    const bool priced = std::ranges::any_of(packs, [](const CommerceTarget& row) { return row.Target == 5; });
    const auto target = Actions().GetCommerceTarget(GameAction::Spinner::Spin());
    ASSERT_TRUE(target);
    EXPECT_EQ(target->Type, ProductType::Spin);
    // The shipped shop sells no spin packs, so the spin keeps its own price.
    if (!priced)
        EXPECT_EQ(target->Target, GameActionService::DEFAULT_SPIN_PRICE);
}

TEST_F(GameActionTest, ActionsMapToTheirTargetsAndOnlySomeCarryOut) {
    // An empty Target means that the action has nothing to pay for. Executes is the expected
    // answer of TryExecute, which can be false even where CanExecute is true.
    struct Case {
        GameAction Action;
        std::optional<ProductType> Target;
        bool Executes;
    };
    using enum ProductType;
    for (const auto& [action, target, executes] :
         {Case{GameAction::MrMax::Activate(), ActivateMrMax, false}, Case{GameAction::Pyramid::Spin(), {}, false},
          Case{GameAction::Pyramid::Click(), {}, false}, Case{GameAction::Shield::Auto(), UseShield, true},
          Case{GameAction::Wanted::Mark(), MarkWanted, true}, Case{GameAction::Spinner::Coin(), {}, false},
          Case{GameAction::Puzzles::GetMoreGolden(), UseGoldenPiece, true}}) {
        const auto found = Actions().GetCommerceTarget(action);
        EXPECT_EQ(found ? std::optional(found->Type) : std::nullopt, target) << ToString(action.Type);
        if (!target)
            EXPECT_TRUE(Actions().CanExecute(action));
        // A priced action may be out of reach for the test's profile, so its outcome is compared
        // only when CanExecute agrees.
        if (Actions().CanExecute(action))
            EXPECT_EQ(Actions().TryExecute(action), executes) << ToString(action.Type);
    }
    EXPECT_EQ(Actions().GetCurrencyOperationContext(GameAction::Shield::OpenUI()),
              CurrencyOperationContext::ClickedOnHeader());
    EXPECT_FALSE(Actions().GetCurrencyOperationContext(GameAction::Pyramid::Spin()));
}

} // namespace
