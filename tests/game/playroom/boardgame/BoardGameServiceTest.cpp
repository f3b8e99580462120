/*
 * Checks the rules of the board game on its service, with no window open: where items wait, which
 * roll comes next, what is paid and when a board ends. A test sets up the cache, the wallet or the
 * configuration by hand, calls the service once or a few times and reads the same shared objects
 * back. Tests that need tiles load a board first, because items are placed on the pieces that the
 * scene would hand over. The rest check the names the translators build and parse, how the scene
 * controller ends a roll, what the shipped table holds, and which chest of a chest event is paid.
 */
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "data/configs/DynamicConfig.h"
#include "data/currency/Currencies.h"
#include "data/profile/BoardGameEventCache.h"
#include "economy/PlayerCurrencyService.h"
#include "game/boardgame/BoardGameConfigs.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/scene/BoardSceneController.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// The board game's service on a loaded board, as the scene hands it over.
class BoardGameServiceTest : public GameTest {
protected:
    BoardGameEventService& Service() { return Get<BoardGameEventService>(); }
    BoardGameEventCache& Cache() { return *Service().Cache(); }
    Currencies& Wallet() { return *Get<Library>().Get<Currencies>(); }

    /// A loop of tiles, the first the home; `kinds` says what some others are.
    BoardPieces Board(int tiles, std::initializer_list<std::pair<int, BoardTileKind>> kinds = {}) {
        BoardPieces pieces;
        for (int index = 0; index < tiles; ++index) {
            auto piece = std::make_shared<BoardPieceViewData>();
            piece->Data = {{static_cast<float>(index), 0, 0}, index == 0 ? BoardTileKind::Home : BoardTileKind::Common};
            pieces.push_back(piece);
        }
        // Applied after the loop, so a kind given for index 0 replaces the home. An index must be
        // below `tiles`, as it is used unchecked.
        for (const auto& [index, kind] : kinds)
            pieces[index]->Data.PieceType = kind;
        return pieces;
    }

    /// The game keeps a thousandth of the server's coins; these tests count them whole.
    void CountCoinsWhole() { Get<Library>().Get<DynamicConfig>()->CoinReducerAmount = 1; }

    // The pieces must be set before the items are calculated for them. A test that changes the
    // configuration afterwards calls this again, so that the placements are worked out anew.
    void Load(int tiles) {
        Service().SetBoardPieces(Board(tiles));
        Service().CalculateBoardItems();
    }
};

TEST_F(BoardGameServiceTest, ANewPlayerStartsOnTheFirstBoardWithNoProgress) {
    ASSERT_NE(Service().Cache(), nullptr);
    EXPECT_EQ(Cache().Level, 1);
    EXPECT_EQ(Cache().RollIndex, 0);
    EXPECT_TRUE(Cache().Progress.Items.empty());
}

TEST_F(BoardGameServiceTest, EachRollsItemWaitsOnTheTileWhereTheRollLands) {
    // The first board's rolls are 4, 6 and 5, with a collectible, a pack and a collectible.
    Load(10);
    // On ten tiles the rolls add up from the home at index 0: 4, then 4 + 6 = 10, which wraps to
    // 0, then 5. A TileId is one more than the tile's index, which gives the 5, 1 and 6 expected
    // below.
    const auto& placements = Service().GetPlacementDatas();
    ASSERT_GE(placements.size(), 3u);
    EXPECT_EQ(placements[0].TileId, 5);
    EXPECT_EQ(placements[1].TileId, 1);
    EXPECT_EQ(placements[2].TileId, 6);
    EXPECT_EQ(placements[1].Type, BoardTileItemType::ItemPack);
    EXPECT_EQ(placements[1].CurrencyType, CurrencyType::Coins);
    // A later roll onto a tile that an earlier one took waits for that one.
    for (const BoardItemPlacementData& later : placements)
        for (const BoardItemPlacementData& earlier : placements)
            if (earlier.RollId < later.RollId && earlier.TileId == later.TileId)
                EXPECT_GE(later.CanAppearAfterRoll, earlier.RollId + 1);
}

TEST_F(BoardGameServiceTest, RollsFollowTheTableAndStartOverAfterItsEnd) {
    int roll = 0;
    // Two dice cannot show 13, so this fake is passed over and the table's first roll of 4 comes.
    // The 2 set further down can be rolled and is taken as it is.
    Service().FakeRoll = 13;
    ASSERT_TRUE(Service().GetNext(roll));
    EXPECT_EQ(roll, 4);
    Service().FakeRoll = 2;
    ASSERT_TRUE(Service().GetNext(roll));
    EXPECT_EQ(roll, 2);
    // The first board's table ends before index 30, so the roll comes from its start again. The
    // index is written back as 0 too; otherwise the next call would be past the end once more.
    Cache().RollIndex = 30;
    ASSERT_TRUE(Service().GetNext(roll));
    EXPECT_EQ(roll, 4);
    EXPECT_EQ(Cache().RollIndex, 0);
}

TEST_F(BoardGameServiceTest, CoinPacksPayMoreWithEachPackCollectedOnTheBoard) {
    CountCoinsWhole();
    Load(10);
    std::vector<int64_t> paid;
    // Three amounts rise and the fourth pack repeats the third, which shows that the pay stays at
    // its top step. The balance is read anew in each pass, so `paid` holds the pay of single packs
    // and not a running total.
    for (int pack = 0; pack < 4; ++pack) {
        const int64_t before = Wallet().Coins;
        Service().GiveItemPack(1);
        paid.push_back(Wallet().Coins - before);
    }
    EXPECT_THAT(paid, ElementsAre(10'000, 15'000, 20'000, 20'000));
    EXPECT_EQ(Cache().CoinPacksCollected, 4);
    EXPECT_THAT(Events("board-game-collectible"), testing::SizeIs(4));
}

TEST_F(BoardGameServiceTest, RollsRefillByTheIntervalUpToTheMaximum) {
    auto& config = *Get<Library>().Get<DynamicConfig>();
    config.Get(DynamicConfigKeys::BoardGameConfig) = BoardGameConfig{.RollRefillTime = 30, .RollRefillMax = 5};
    // Seventy minutes hold two whole intervals of 30, so 2 + 2 = 4 rolls, still under the maximum
    // of 5. The last update moves on by 60 minutes and not to the present, so the ten left over
    // count towards the next roll.
    const DateTime start = ServerTime::Now().AddMinutes(-70);
    Wallet().Rolls = 2;
    Wallet().RollsLastUpdate = start;
    Service().RefreshTotalRolls();
    EXPECT_EQ(Wallet().Rolls, 4);
    EXPECT_EQ(Wallet().RollsLastUpdate, start.AddMinutes(60));
    // The event carries the number of rolls added, 2, not the new balance of 4.
    EXPECT_THAT(Events("Board-rolls-refill"), ElementsAre(Json(2)));
}

TEST_F(BoardGameServiceTest, OrdersTakeTheirCollectiblesAndOthersPayCoinsInstead) {
    Load(10);
    Service().GiveCollectible(1, false);
    Service().GiveCollectible(1, false);
    int collected = 0;
    EXPECT_TRUE(Service().IsLevelOrderCompleted({1, 1, 2}, collected));
    // Two gifts of the same collectible fill the order, and `collected` comes back with the number
    // held.
    EXPECT_EQ(collected, 2);
    EXPECT_EQ(Service().GetLevelCompletedOrderCount(), 1);
    EXPECT_THAT(Events("board-game-order-completed"), testing::SizeIs(1));
    // Collectible 9 is no open order's: it pays the compensation.
    const int64_t before = Wallet().Coins;
    Service().GiveCollectible(9, false);
    EXPECT_GT(Wallet().Coins, before);
    // Both gifts of collectible 1 share one entry, and the compensated 9 leaves none behind.
    EXPECT_EQ(Cache().Progress.Items.size(), 1u);
}

TEST_F(BoardGameServiceTest, ABoardIsCompleteWhenItsRollsAreUsedUpAndTheNextBeginsAfresh) {
    CountCoinsWhole();
    EXPECT_EQ(Service().IsBoardCompleted(1), BoardCompleteType::None);
    Cache().TotalRolls = 30;
    EXPECT_EQ(Service().IsBoardCompleted(1), BoardCompleteType::Full);
    const int64_t coins = Wallet().Coins;
    // The location moves first and the reward is then asked for by the number of the board just
    // left, so the payment must not depend on the current level.
    Service().SetLocation(2);
    EXPECT_TRUE(Service().TryDepositPlayerReward(1));
    EXPECT_EQ(Wallet().Coins - coins, 250'000);
    EXPECT_EQ(Cache().Level, 2);
    // The total that completed the first board is remembered. The same total of 30 must not
    // complete the second, which has had no roll yet.
    EXPECT_EQ(Cache().LastBoardCompletedTotalRolls, 30);
    EXPECT_EQ(Service().IsBoardCompleted(2), BoardCompleteType::None);
    Service().SetLocation(4);
    EXPECT_TRUE(Service().CheckIfAllBoardsCompleted());
    // Past the last board there is none to complete, though it has no rolls to use up.
    EXPECT_EQ(Service().IsBoardCompleted(4), BoardCompleteType::None);
}

TEST_F(BoardGameServiceTest, ACardsToolboxesBecomeGoldChestsWithoutChangingTheTable) {
    const auto first = Service().GetBoardGameCardDataById(4);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Rewards.front().Type, CurrencyType::ChestGold);
    bool toolboxKept = false;
    // Read after the call above: had the toolbox been swapped in the table's own row instead of in
    // a copy, row 4 would now hold a gold chest and the flag would stay false.
    for (const auto& row : Get<Library>().GetAll<BoardGameCardData>())
        toolboxKept |= row->ID == 4 && row->Rewards.front().Type == CurrencyType::ToolBoxRegular;
    EXPECT_TRUE(toolboxKept);
}

} // namespace

#include "game/boardgame/BoardTranslators.h"

namespace {

TEST(BoardTranslatorsTest, NamesGoBothWays) {
    EXPECT_EQ(BoardItemTranslator::Instance().Translate({7, BoardTileItemType::Chest})->Value(), "board_chest_7");
    EXPECT_FALSE(BoardItemTranslator::Instance().Translate({7, BoardTileItemType::None}));
    // The large prize's name does not follow its enumerator, so this pair has to be kept by hand
    // in both directions. A suffix that is no number, as in the next check, gives no item at all.
    EXPECT_EQ(BoardItemTranslator::Instance().ReverseTranslate(StringHash("board_largeitempack_12")),
              (BoardItem{12, BoardTileItemType::LargePrize}));
    EXPECT_FALSE(BoardItemTranslator::Instance().ReverseTranslate(StringHash("board_gift_x")));
    EXPECT_EQ(BoardTranslator::Instance().ReverseTranslate(StringHash("board_level_5")), 5);
    EXPECT_FALSE(BoardTranslator::Instance().ReverseTranslate(StringHash("board_level_x")));
    EXPECT_EQ(AltBoardTranslator::Instance().Translate(3)->Value(), "board_alt_level_3");
    const auto locked = BoardMapTranslator::Instance().Translate({4, true});
    EXPECT_EQ(locked->Value(), "board_map_locked_4");
    EXPECT_EQ(BoardMapTranslator::Instance().ReverseTranslate(*locked), (BoardMapAsset{4, true}));
    EXPECT_EQ(OrderItemTranslator::Instance().ReverseTranslate(StringHash("board_item_ui_9")), 9);
}

} // namespace

namespace {

TEST_F(BoardGameServiceTest, OutsideTheGroupAnAttackOrRaidTileEndsTheRollWhenItHasGone) {
    // Nothing starts an attack or a raid outside the "board_game" group, so their tiles end the roll themselves.
    Load(10);
    for (const BoardTileItemType type : {BoardTileItemType::Attack, BoardTileItemType::Raid}) {
        // No roll is under way here, so the state is set by hand. It is set again for the second
        // type because the first pass ends in None.
        Service().SetCurrentBoardState(BoardGameState::MovingPiece);
        auto piece = Service().GetBoardPieces()[3];
        piece->ItemType = type;
        piece->ItemId = 1;
        Get<BoardSceneController>().OnDisappearAnimDone(piece);
        EXPECT_EQ(Service().CurrentBoardState(), BoardGameState::None) << ToString(type);
        EXPECT_EQ(piece->ItemType, BoardTileItemType::None);
    }
    // A chest that has gone while the token was elsewhere ends nothing.
    Service().SetCurrentBoardState(BoardGameState::MovingPiece);
    auto chest = Service().GetBoardPieces()[5];
    chest->ItemType = BoardTileItemType::Chest;
    Get<BoardSceneController>().OnDisappearAnimDone(chest);
    EXPECT_EQ(Service().CurrentBoardState(), BoardGameState::MovingPiece);
}

} // namespace

#include "events/core/EventSwitch.h"
#include "game/playroom/BoardGameIncome.h"
#include "tests/events/EventFixture.h"

namespace {

TEST_F(BoardGameServiceTest, EveryBoardOfTheTableBringsAnAttackAndARaid) {
    for (const auto& board : Get<Library>().GetAll<BoardProgressData, int>()) {
        std::vector<BoardTileItemType> items;
        // Nothing here gives the number of rolls on a board, so the walk goes up from 0 until the
        // getter finds no entry. It relies on each level's rolls being numbered without a gap.
        for (int roll = 0;; ++roll) {
            const auto entry = Get<Library>().Get<BoardGameSpinData, BoardSpinDataGetter>({board->Level, roll});
            if (!entry)
                break;
            items.push_back(entry->ItemType);
        }
        EXPECT_THAT(items, testing::Contains(BoardTileItemType::Attack)) << "board " << board->Level;
        EXPECT_THAT(items, testing::Contains(BoardTileItemType::Raid)) << "board " << board->Level;
    }
}

TEST_F(BoardGameServiceTest, APackWithoutRewardsShowsAndPaysNothing) {
    Load(10);
    const int pack = Service().GetPlacementDatas().at(1).ItemId;
    // The pack that the second roll leads to keeps its id but loses its rewards. The board is then
    // loaded again, since the placement was worked out with the old setting.
    Get<Library>().Get<DynamicConfig>()->Get(DynamicConfigKeys::BoardGameIncome) =
        BoardGameIncome{.ItemPackDatas = {{.ID = pack}}};
    Load(10);
    EXPECT_EQ(Service().GetPlacementDatas().at(1).CurrencyType, CurrencyType::None);
    const int64_t coins = Wallet().Coins;
    // TileId counts from one and the player's index from zero: the pack's tile 1 is index 0. The
    // item is then put on the piece by hand, as no roll has brought it there.
    Cache().PlayerCurrentIndex = Service().GetPlacementDatas().at(1).TileId - 1;
    Service().GetBoardPieces()[Cache().PlayerCurrentIndex]->ItemType = BoardTileItemType::ItemPack;
    Service().GetBoardPieces()[Cache().PlayerCurrentIndex]->ItemId = pack;
    Service().RedeemTileRewards();
    EXPECT_EQ(Wallet().Coins, coins);
}

/// The board with the chest event beside it, whose two chests pay differently.
class BoardChestEventTest : public EventFixture {
protected:
    // The chest event must run beside the board's own, 5500. Its two chests differ in currency and
    // amount, so the balance that changes tells which of them was paid.
    BoardChestEventTest() {
        StartWith({Running(55, 5500), Running(61, 6100, 7, R"({"Chests": [
            {"Rewards": [{"Type": 1, "Amount": 100000}], "RollOffset": 1, "LengthInSec": 600},
            {"Rewards": [{"Type": 39, "Amount": 7}], "RollOffset": 2, "LengthInSec": 600}]})")});
    }
};

TEST_F(BoardChestEventTest, TheChestOnTheTileIsTheOnePaid) {
    BoardGameEventService& service = Get<BoardGameEventService>();
    BoardPieces pieces;
    for (int index = 0; index < 10; ++index) {
        auto piece = std::make_shared<BoardPieceViewData>();
        piece->Data = {{static_cast<float>(index), 0, 0}, index == 0 ? BoardTileKind::Home : BoardTileKind::Common};
        pieces.push_back(piece);
    }
    // The pieces are shared pointers, so what is written to `pieces[3]` after the hand-over is
    // what the service sees when it redeems the tile.
    service.SetBoardPieces(pieces);
    service.Cache()->PlayerCurrentIndex = 3;
    pieces[3]->ItemType = BoardTileItemType::Chest;
    // Chests count from one here, so 2 is the second, worth 7. Nothing has been claimed yet, so a
    // choice made by the number of claims would pay the first instead. The claim count still goes
    // up by just one.
    pieces[3]->ItemId = 2;
    const int64_t tokens = Balance(CurrencyType::TeamToken);
    service.RedeemTileRewards();
    EXPECT_EQ(Balance(CurrencyType::TeamToken), tokens + 7) << "the second chest, though none was paid before";
    EXPECT_EQ(service.Cache()->ChestRewardsClaimed, 1);
}

} // namespace
