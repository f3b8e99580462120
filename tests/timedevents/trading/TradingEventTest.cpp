/*
 * Checks how spare puzzle pieces are traded for chests: what the copies are worth, how a selection
 * fills up to a chest's price, and what a claim takes away and saves. A trade has an order: clear
 * the selection, choose the chest type, add pieces by their value, then claim. The claim takes the
 * selected pieces out of the album and marks the chest in TradingEventState, which keeps one entry
 * for each chest. The second test damages that list and checks how the helper answers.
 */
#include "data/Library.h"
#include "data/profile/TradingEventState.h"
#include "economy/ISpareCards.h"
#include "engine/json/JsonMapper.h"
#include "events/trading/TradingEventChestSettings.h"
#include "events/trading/TradingEventHelper.h"
#include "game/collectibles/CollectiblesService.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogWatch.h"

#include <optional>

namespace {

using Status = TradingEventHelper::ChestStatus;

class TradingEventTest : public GameTest {
protected:
    TradingEventHelper& Trading() { return Get<TradingEventHelper>(); }
    ISpareCards& Album() { return Get<ISpareCards>(); }
    TradingEventState& State() { return *Get<Library>().Get<TradingEventState>(); }

    /// The first piece of the first map whose trade value is `value`.
    PieceInfo PieceWorth(int value) {
        // A piece is worth its rarity plus one, so a value of 1 looks for rarity 0. The search
        // covers the first 40 pieces of map 0; without a match the test fails and a default piece
        // is returned.
        for (int piece = 0; piece < 40; ++piece)
            if (Album().GetPieceRarity(0, piece) + 1 == value)
                return {0, piece};
        ADD_FAILURE() << "no piece worth " << value;
        return {};
    }

    void Give(const PieceInfo& piece, int copies) {
        Get<CollectiblesService>().UpdateCache(piece.MapId, piece.PieceId, copies);
    }
};

TEST_F(TradingEventTest, AChestIsTradedForTheExactPriceAndStaysTradedAfterARestart) {
    const PieceInfo common = PieceWorth(1);
    const PieceInfo rare = PieceWorth(2);
    Give(common, 12);
    Give(rare, 3);
    // One copy of each stays in the album.
    ASSERT_EQ(Trading().GetShareableAmount(), 11 + 2 * 2);
    const TradingEventChestData& bronze = Get<TradingEventChestSettings>().ChestDatas.front();
    ASSERT_EQ(bronze.Price, 10);
    EXPECT_EQ(Trading().GetChestStatus(bronze), Status::Tradeable);
    // The spare value of 15 covers bronze's price of 10 but not the price of the last chest.
    EXPECT_EQ(Trading().GetChestStatus(Get<TradingEventChestSettings>().ChestDatas.back()), Status::InsufficientFunds);

    // The selection starts empty and gets its chest before any piece is added, because that
    // chest's price limits the total.
    Trading().ClearUsedCards();
    Trading().UpdateType(ChestType::BRONZE);
    // Two rares at 2 and five commons at 1 make 9, one short of the price. From there only a piece
    // worth 1 still fits.
    Trading().OnAmountIncreased(rare, 2);
    Trading().OnAmountIncreased(rare, 2);
    for (int copy = 0; copy < 5; ++copy)
        Trading().OnAmountIncreased(common, 1);
    ASSERT_EQ(Trading().GetExchangedAmount(), 9);
    EXPECT_FALSE(Trading().OnChestClaim()) << "9 of 10";
    EXPECT_FALSE(Trading().CanPieceBeExchanged(2));
    Trading().OnAmountIncreased(rare, 2);
    EXPECT_EQ(Trading().GetExchangedAmount(), 9) << "a value of 2 would pass the price";
    EXPECT_TRUE(Trading().CanPieceBeExchanged(1));
    Trading().OnAmountIncreased(common, 1);
    EXPECT_EQ(Trading().GetExchangedAmount(), 10);
    EXPECT_EQ(Trading().GetProgressImage(), Get<TradingEventChestSettings>().PuzzleExchangeSprites.ButtonOnPath);

    // Six commons at 1 and two rares at 2 pay exactly 10, so the claim must lower these counts by
    // 6 and 2.
    const int commonsBefore = Album().GetUnplacedCopies(common.MapId, common.PieceId);
    const int raresBefore = Album().GetUnplacedCopies(rare.MapId, rare.PieceId);
    ASSERT_TRUE(Trading().OnChestClaim());
    // The claim empties the selection, so pieces already paid cannot count towards another chest.
    EXPECT_EQ(Trading().GetExchangedAmount(), 0);
    EXPECT_EQ(Trading().GetConsumedPieceAmount(common), 0);
    EXPECT_EQ(Trading().GetChestStatus(bronze), Status::Traded);
    // Six commons and two rares were traded.
    EXPECT_EQ(Album().GetUnplacedCopies(common.MapId, common.PieceId), commonsBefore - 6);
    EXPECT_EQ(Album().GetUnplacedCopies(rare.MapId, rare.PieceId), raresBefore - 2);

    // The claim went into the chest's own save.
    Restart();
    EXPECT_TRUE(Get<TradingEventHelper>().CheckIfChestClaimed(ChestType::BRONZE));
    // Silver shows that the save marks the claimed chest alone.
    EXPECT_FALSE(Get<TradingEventHelper>().CheckIfChestClaimed(ChestType::SILVER));
    EXPECT_EQ(Get<ISpareCards>().GetUnplacedCopies(common.MapId, common.PieceId), commonsBefore - 6);
    EXPECT_EQ(Get<ISpareCards>().GetUnplacedCopies(rare.MapId, rare.PieceId), raresBefore - 2);
}

TEST_F(TradingEventTest, BrokenClaimListsTradeNothingAndANewEventResetsThem) {
    LogWatch log;
    // Registered before the state is damaged, so that the errors raised on the way count as
    // expected.
    log.Expect("Trading Event State ChestsClaimed was not set up!");
    log.Expect("Something wrong with trading event chest states!");
    log.Expect("Can't find chest with type FREE_CHEST.");
    State().ChestsClaimed.clear();
    // The check itself rebuilds an empty list: gold counts as unclaimed, and afterwards there is
    // one entry for each chest again.
    EXPECT_FALSE(Trading().CheckIfChestClaimed(ChestType::GOLD));
    EXPECT_EQ(State().ChestsClaimed.size(), Get<TradingEventChestSettings>().ChestDatas.size());

    State().ChestsClaimed.resize(1);
    // Only the first entry is left, so silver has none. A chest without a readable entry counts as
    // claimed, which keeps it from being traded.
    EXPECT_TRUE(Trading().CheckIfChestClaimed(ChestType::SILVER));
    EXPECT_TRUE(Trading().CheckIfChestClaimed(ChestType::FREE_CHEST));
    EXPECT_TRUE(Trading().CheckIfEnoughPiecesForChest(ChestType::FREE_CHEST));
    log.RequireExpectedErrors();

    State().ChestsClaimed = {{.Claimed = true}, {.Claimed = true}, {.Claimed = true}};
    Trading().ResetTradingEventChests();
    EXPECT_FALSE(Trading().CheckIfChestClaimed(ChestType::GOLD));
    // The exact text pins the saved key: the field ChestsClaimed is written as "Chests", and
    // another key would not match earlier saves.
    EXPECT_EQ(ToJson(State()).ToText(), R"({"Chests":[{"Claimed":false},{"Claimed":false},{"Claimed":false}]})");
}

} // namespace
