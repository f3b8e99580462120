/*
 * Tests the collectibles album in two layers. The plain record tests parse JSON or fill structs
 * and need no running game, while the AlbumTest fixture drives the services of a launched one.
 * Those tests change the album through CollectiblesService, then read it back from the shared
 * CollectiblesCache or through CollectiblesDataService. Held copies and placed pieces are kept
 * apart in a map's state, and the owned and spare counts checked here follow from that split.
 */
#include "data/Library.h"
#include "data/profile/CollectiblesCache.h"
#include "data/records/CollectibleData.h"
#include "data/records/PuzzleIds.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/json/Json.h"
#include "engine/json/JsonMapper.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Random.h"
#include "engine/ui/Label.h"
#include "game/collectibles/ChestSettings.h"
#include "game/collectibles/CollectiblesDataService.h"
#include "game/collectibles/CollectiblesService.h"
#include "game/collectibles/drops/CollectibleDistributionHelper.h"
#include "game/collectibles/puzzle/CollectiblePuzzleController.h"
#include "social/friends/info/InfoPanelController.h"
#include "tests/support/GameTest.h"
#include "ui/widgets/TabViews.h"
#include "ui/windows/UiOrchestrator.h"

#include <gtest/gtest.h>

namespace {

CollectiblesCache ReadAlbum(std::string_view text) {
    return FromJson<CollectiblesCache>(Json::Parse(text));
}

TEST(AlbumRecords, TheSavedAlbumReadsTolerantlyAndSkipsASecondEntryOfAMap) {
    // The counters are padded to five whatever the input holds: [4] gives {4, 0, 0, 0, 0}, and the
    // text "1,2" is split at its comma.
    EXPECT_EQ(ReadAlbum(R"({"Bought": [4]})").BoughtCount, (std::vector<int>{4, 0, 0, 0, 0}));
    EXPECT_EQ(ReadAlbum(R"({"Bought": "1,2"})").BoughtCount, (std::vector<int>{1, 2, 0, 0, 0}));
    // An object where a list is expected reads as an empty album instead of failing.
    EXPECT_TRUE(ReadAlbum(R"({"Cache": {"ID": 1}})").Data.empty());

    // Two of the four entries survive. The one without an ID is dropped: read as map 0 it would
    // have come before the real map 0, and Finished would be false below. The second entry for map
    // 2 loses to the first, so Inventory stays {1, 0} and not {9, 9}.
    const CollectiblesCache album = ReadAlbum(R"({"Cache": [
        {"ID": 2, "PuzzleMap": {"Inventory": [1, 0], "MapSet": [0, 1], "Unseen": [true, false], "Finished": false}},
        {"PuzzleMap": {"Inventory": [5, 5]}},
        {"ID": 2, "PuzzleMap": {"Inventory": [9, 9], "MapSet": [1, 1]}},
        {"ID": 0, "PuzzleMap": {"Inventory": [0, 0], "MapSet": [1, 1], "Finished": true}}]})");
    ASSERT_EQ(album.Data.size(), 2u);
    EXPECT_EQ(album.Data[0].first, 2);
    EXPECT_EQ(album.Data[0].second.Inventory, (std::vector<int>{1, 0}));
    EXPECT_TRUE(album.Find(0)->Finished);

    // Saving keeps the order in which maps entered the album.
    const CollectiblesCache again = FromJson<CollectiblesCache>(ToJson(album));
    EXPECT_EQ(again.Data, album.Data);
}

TEST(AlbumRecords, WeightsFallOffWithCopiesOwned) {
    // Group 1 has weight 12. It holds in full below Max1At copies, falls to a fifth (2.4) from 3
    // copies and to a tenth (1.2) from 6.
    CollectibleItemInfo item;
    item.WeightByGroup = {0, 12};
    item.Max1At = 3;
    item.Max2At = 6;
    for (const auto& [owned, weight] :
         std::vector<std::pair<int, float>>{{0, 12}, {2, 12}, {3, 2.4f}, {5, 2.4f}, {6, 1.2f}, {40, 1.2f}}) {
        item.CurrentlyOwn = owned;
        EXPECT_FLOAT_EQ(item.GetWeight(1), weight) << owned;
    }
    // A group outside the weight list, on either side, weighs nothing.
    EXPECT_EQ(item.GetWeight(2), 0);
    EXPECT_EQ(item.GetWeight(-1), 0);
    // A Max2At of zero switches the whole reduction off: 40 copies are still owned from the loop
    // and Max1At is still 3, yet the weight is back at 12.
    item.Max2At = 0;
    EXPECT_EQ(item.GetWeight(1), 12);
}

TEST(AlbumRecords, OnlySpareCopiesOfShareableRaritiesAreShared) {
    CollectibleData map;
    // Malformed parts are tolerated: the x in "1,x,2" becomes 0 and keeps its place, so group 2
    // still finds its own weight, and the number given for Epic does not stop the reading.
    map.ReadJson(Json::Parse(R"({"CollectibleId": 3, "Pieces": 4, "Rarity": {
        "Common": [{"Piece": 0, "WeightsByGroup": "1,x,2"}, {"Piece": 2}], "Legendary": [{"Piece": 1}],
        "VeryRare": [{"Piece": 3}], "Epic": 7}})"));
    EXPECT_EQ(map.ID, 4);
    EXPECT_EQ(map.Items(CollectibleRarityType::Common)[0].WeightByGroup, (std::vector<float>{1, 0, 2}));
    EXPECT_EQ(map.PieceRarity(1), static_cast<int>(CollectibleRarityType::Legendary));
    EXPECT_EQ(map.PieceRarity(7), -1);

    // Piece 0 has two held copies besides the placed one, so both are spare. Piece 1 is Legendary
    // and gives none. Piece 3 is placed with one more held, which gives one: 2 + 0 + 1 = 3.
    PuzzleMapData state{{2, 1, 0, 1}, {1, 0, 0, 1}, {}, false};
    EXPECT_EQ(state.ShareCount(&map), 3);
    EXPECT_EQ(state.ShareList(3, &map), (std::vector<SharePuzzleData>{{3, 0, 2}, {3, 3, 1}}));
    EXPECT_EQ(state.ShareCount(nullptr), 0);
}

TEST(AlbumRecords, PieceAddresses) {
    EXPECT_EQ((PuzzlePieceAddress{3, 7}.ToString()), "Puzzle piece. Location: 3 Order: 7");
    EXPECT_TRUE(PuzzlePieceAddress::Empty().IsEmpty());
    EXPECT_FALSE((PuzzlePieceAddress{-1, 0}.IsEmpty()));
    // 2 * 397 is 794, and 794 ^ 5 is 799.
    EXPECT_EQ((PuzzlePieceAddress{2, 5}.HashCode()), (2 * 397) ^ 5);
}

class AlbumTest : public GameTest {
protected:
    // The accessors ask the running game on each call, so a test that restarts it does not go on
    // using a service from before.
    CollectiblesService& Album() { return Get<CollectiblesService>(); }
    CollectiblesDataService& Data() { return Get<CollectiblesDataService>(); }
    std::shared_ptr<CollectiblesCache> Cache() { return Get<Library>().Get<CollectiblesCache>(); }
};

TEST_F(AlbumTest, PiecesEnterTheAlbumOnlyForMapsAndPiecesThatExist) {
    ASSERT_TRUE(Cache());
    EXPECT_EQ(Cache()->BoughtCount.size(), 5u);

    // The result is the number of copies owned after the change. The first piece also creates the
    // map's entry, with a slot for each of its nine pieces.
    EXPECT_EQ(Album().UpdateCache(1, 4, 1), 1);
    EXPECT_EQ(Album().UpdateCache(1, 4, 1), 2);
    const PuzzleMapData* state = Cache()->Find(1);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->Inventory.size(), 9u);
    EXPECT_EQ(state->Inventory[4], 2);
    EXPECT_TRUE(state->Unseen[4]);

    // A friend's gift may name any numbers.
    EXPECT_EQ(Album().UpdateCache(999, 0, 1), 0);
    EXPECT_EQ(Album().UpdateCache(2, 9, 1), 0);
    EXPECT_EQ(Album().UpdateCache(2, -3, 1), 0);
    EXPECT_EQ(Album().UpdateCache(1, 40, 1), 0);
    EXPECT_FALSE(Cache()->Find(999));
    EXPECT_FALSE(Cache()->Find(2));

    // Held copies never go below zero; placed ones still count as owned.
    Album().UsePuzzlePiece(1, 4, false, false);
    // Taking five floors the held copies at 0, and the 1 returned is the copy placed just before.
    EXPECT_EQ(Album().UpdateCache(1, 4, -5), 1);
    EXPECT_EQ(Cache()->Find(1)->Inventory[4], 0);
    EXPECT_TRUE(Data().IsPieceActivated(1, 4));
}

TEST_F(AlbumTest, AFinishedMapPaysOnceAndStaysFinishedAfterARestart) {
    for (int piece = 0; piece < 9; ++piece) {
        Album().UpdateCache(0, piece, 1);
        Album().UsePuzzlePiece(0, piece, false, false);
    }
    // The map waits to be shown until its reward is collected. Collecting is what ends that, so
    // the second call answers false.
    ASSERT_TRUE(Album().ShowFinishedCollectible(0));
    const int64_t coins = Balance(CurrencyType::Coins);
    Album().CollectRewardInfo(0);
    EXPECT_GT(Balance(CurrencyType::Coins), coins);
    EXPECT_EQ(Events("puzzle-completed").size(), 1u);
    EXPECT_FALSE(Album().ShowFinishedCollectible(0));

    // Nothing is placed again after the restart, so completion has to come from the save.
    Kill();
    Launch();
    FinishLoading();
    EXPECT_TRUE(Data().IsPuzzleMapCompleted(0));
    EXPECT_FALSE(Album().ShowFinishedCollectible(0));
}

TEST_F(AlbumTest, SharingSendsOneGiftAndTakesEachCopy) {
    Give(CurrencyType::GoldenPieces, 3);
    // Golden pieces head the list under the address -1, -1, with the balance as their amount.
    EXPECT_EQ(Data().GetShareableCardList(), (std::vector<SharePuzzleData>{{-1, -1, 3}}));
    EXPECT_TRUE(Data().CanSharePuzzles());
    // Three copies with none placed list as 2, because one is kept back for the map.
    Album().UpdateCache(1, 2, 3);
    EXPECT_EQ(Data().GetShareableCardList(), (std::vector<SharePuzzleData>{{-1, -1, 3}, {1, 2, 2}}));

    // The amounts in the list are what could be shared, not what is sent: one copy goes per entry,
    // so the golden pieces fall from 3 to 2 and the piece from 3 to 2.
    Album().SharePuzzles("friend", "", {{-1, -1, 3}, {1, 2, 2}});
    const std::vector<Json> shared = Events("puzzle-piece_shared");
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0]["pieces"].Size(), 2u);
    EXPECT_EQ(Balance(CurrencyType::GoldenPieces), 2);
    EXPECT_EQ(Data().GetPieceAmount(1, 2), 2);
}

TEST_F(AlbumTest, TheFirstGoldChestBoughtForcesAMissingPieceOfASpecialRarity) {
    Album().UpdateCache(0, 0, 1);
    Random random(5);
    CollectibleDistributionHelper helper(true, Cache(), Get<ChestSettings>(), random);
    helper.ChestType = ChestType::GOLD;
    // The chest type has to be set first, since CheckCache counts the purchase by it. GOLD is
    // number 3 and its counter sits at index 2.
    helper.CheckCache();
    EXPECT_EQ(Cache()->BoughtCount[2], 1);

    const CollectibleItemInfo* first = Album().GetPiece(CollectibleRarityType::Epic, helper);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->CollectibleId, 0);
    EXPECT_EQ(first->Piece, 7);
    // Later draws of that rarity in the same chest are capped at the forced level, and still give a piece.
    EXPECT_TRUE(Album().GetPiece(CollectibleRarityType::Epic, helper));
    EXPECT_TRUE(helper.OverrideLevel(CollectibleRarityType::Epic));
    EXPECT_FALSE(helper.OverrideLevel(CollectibleRarityType::Common));
}

TEST_F(AlbumTest, ASparePieceCountTakesOnlyACornerOfThePicture) {
    Get<UiOrchestrator>().Open<CollectiblePuzzleController>(0);
    Seconds(1);
    Find("SendPopup").SetActive(true);
    std::vector<SceneObject*> counts;
    for (SceneObject* tile : Find("Tiles").Children())
        counts.push_back(tile->Find("Count"));
    counts.push_back(Find("SendPopup").FindDeep("Piece")->FindDeep("Count"));
    for (SceneObject* count : counts) {
        count->SetActive(true);
        count->Find("Count")->RequireComponent<Label>().SetText("+2");
    }
    // The new texts need a layout pass before the rectangles are measured.
    Frames(2);
    for (SceneObject* count : counts) {
        const Rect piece = count->Parent()->WorldRect();
        const Rect badge = count->WorldRect();
        // The intersection equals the badge only when the badge lies wholly inside its piece.
        EXPECT_EQ(piece.Intersection(badge), badge) << "the count stays on its piece";
        // Small enough to keep to the corner that the art leaves free.
        const Vec2 share = {badge.Width() / piece.Width(), badge.Height() / piece.Height()};
        // The limit is on area: a badge 0.25 wide and 0.3 high takes 0.075 and passes, while 0.3
        // by 0.3 takes 0.09 and fails.
        EXPECT_LE(share.X * share.Y, 0.08f) << count->Parent()->Name();
    }
}

TEST_F(AlbumTest, TheInfoPanelOffersWhatAPieceAllows) {
    Album().UpdateCache(0, 8, 1);
    Album().UpdateCache(0, 2, 2);
    // Opens the panel for one piece of map 0, lists the visible elements in order with their
    // enabled state, and closes it again so that the next call starts afresh.
    const auto entries = [&](int piece) {
        Get<UiOrchestrator>().Open<InfoPanelController>(InfoPanelController::PuzzleTarget{0, {}, piece});
        Seconds(0.5f);
        std::vector<std::pair<std::string, bool>> shown;
        for (const NewInfoPanelElementView* view : Root().GetComponentsInChildren<NewInfoPanelElementView>())
            if (view->Object().IsActiveInHierarchy())
                shown.emplace_back(view->State.ElementType, view->State.IsActive);
        Get<UiOrchestrator>().Close<InfoPanelController>();
        Seconds(0.5f);
        return shown;
    };
    using Entries = std::vector<std::pair<std::string, bool>>;
    // A legendary piece is never shared.
    EXPECT_EQ(entries(8), (Entries{{"USE_PUZZLE_PIECE", true}}));
    // With two copies one is spare, so sharing is on and asking for more is off. With none, as for
    // piece 5 below, it is the other way round.
    EXPECT_EQ(entries(2),
              (Entries{{"SHARE_PUZZLE_PIECE", true}, {"REQUEST_PUZZLE_PIECE", false}, {"USE_PUZZLE_PIECE", true}}));
    EXPECT_EQ(entries(5),
              (Entries{{"SHARE_PUZZLE_PIECE", false}, {"REQUEST_PUZZLE_PIECE", true}, {"USE_PUZZLE_PIECE", false}}));
}

} // namespace
