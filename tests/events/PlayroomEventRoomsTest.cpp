/*
 * Checks which rooms the playroom lists while events run, in what order, and what the event rooms
 * and the daily gift show. A test starts its events through the fixture, then Rooms() brings the
 * playroom to the front, sets its states and returns the listed room types. Room() reads the state
 * that is already there, so it follows a call of Rooms(). The base fixture runs with timed events
 * on and the Shipped one with them off, which lets similar events be checked under both settings.
 */
#include "assets/game/SpriteSheetResourceLoader.h"
#include "core/extensions/DateTimeExtensions.h"
#include "data/GameStats.h"
#include "data/configs/ConfigManifestService.h"
#include "events/core/EventSettings.h"
#include "game/playroom/PlayroomController.h"
#include "net/Countdown.h"
#include "tests/events/EventFixture.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class PlayroomEventRoomsTest : public EventFixture {
protected:
    explicit PlayroomEventRoomsTest(bool timedEvents = true) : EventFixture(timedEvents) {}

    PlayroomController& Playroom() { return Get<PlayroomController>(); }

    std::vector<PlayroomRoom> Rooms() {
        Get<UiOrchestrator>().GoToSection(SectionIndex::Playroom);
        // The section change gets 0.6 s to finish before the states are set and read.
        Seconds(0.6f);
        Playroom().SetStates(true);
        std::vector<PlayroomRoom> rooms;
        for (const PlayroomItemViewData& room : Playroom().State().Playrooms)
            rooms.push_back(room.ClickableData.Room);
        return rooms;
    }

    // Hands out a reference into the controller's live state, so ask again after time has passed
    // or the states were set anew rather than keep an old one.
    const PlayroomItemViewData& Room(PlayroomRoom room) {
        return Playroom().State().Playrooms.at(Playroom().GetPlayroomIndexByType(room));
    }
};

class ShippedPlayroomEventRoomsTest : public PlayroomEventRoomsTest {
protected:
    ShippedPlayroomEventRoomsTest() : PlayroomEventRoomsTest(false) {}
};

using enum PlayroomRoom;

TEST_F(ShippedPlayroomEventRoomsTest, RunningPlayroomEventsLeaveTheNineRoomsAlone) {
    StartWith({Running(6, 600), Running(44, 4400), Running(55, 5500)});
    // ElementsAre checks count and order together, so an event room anywhere in the list would
    // fail here.
    EXPECT_THAT(Rooms(), ElementsAre(TokenWheel, DailyMissions, DailyGift, Puzzle, TreeOfLife, DailySpin, MarketPlace,
                                     Achievements, TournamentHistory));
}

TEST_F(PlayroomEventRoomsTest, TheBoardGameComesFirstOutsideItsGroupThenTheBuildingEventWithItsTime) {
    StartWith({Running(44, 4400, 2), Running(55, 5500)});
    Give(CurrencyType::Tickets, 30);
    const std::vector<PlayroomRoom> rooms = Rooms();
    // Stops the test on a shorter list, since begin() + 3 below would run past its end.
    ASSERT_GE(rooms.size(), 3u);
    EXPECT_THAT(std::vector(rooms.begin(), rooms.begin() + 3), ElementsAre(BoardGame, BuildingEvent, TokenWheel));
    // The nine rooms of the shipped list plus the two event rooms.
    EXPECT_EQ(rooms.size(), 11u);

    const PlayroomItemViewData& board = Room(BoardGame);
    EXPECT_FALSE(board.ClickableData.Disabled);
    EXPECT_TRUE(board.ClickableData.InfoTextActive);
    EXPECT_EQ(board.ClickableData.Title, "Board Game");
    // The two event rooms use opposite halves of their data: the board game is enabled through
    // ClickableData with EventData disabled, the building event the other way round.
    EXPECT_TRUE(board.EventData->Disabled);

    const PlayroomItemViewData& building = Room(BuildingEvent);
    EXPECT_TRUE(building.ClickableData.Disabled);
    ASSERT_FALSE(building.EventData->Disabled);
    EXPECT_EQ(building.EventData->EventType, PlayroomEvent::Building);
    EXPECT_EQ(building.EventData->Title, "Building Event");
    EXPECT_EQ(building.EventData->KilnStoreViewData, ObjectStorageAddress::EventMain(TlEventType::Building));
    // A copy, because the timer's own text is cleared further down.
    const std::string timeLeft = building.EventData->Timer->Text;
    EXPECT_EQ(timeLeft,
              DateTimeExtensions::ToPrettyTimeString(Countdown::Left(Service().GetEventEnd(TlEventType::Building))));
    // The comparison above would also hold if both texts were empty.
    EXPECT_FALSE(timeLeft.empty());

    // The timer is written again each second while the playroom is in front.
    building.EventData->Timer->Text.clear();
    // A little over the one-second period, so at least one rewrite falls into the wait.
    Seconds(1.1f);
    EXPECT_EQ(Room(BuildingEvent).EventData->Timer->Text,
              DateTimeExtensions::ToPrettyTimeString(Countdown::Left(Service().GetEventEnd(TlEventType::Building))));

    // Joining the group takes the board game out of the list: 11 rooms become 10 and the building
    // event moves to the front.
    Get<Library>().Get<GameStats>()->TestGroups = {ConfigManifestService::BOARD_GAME};
    const std::vector<PlayroomRoom> inGroup = Rooms();
    EXPECT_EQ(inGroup.size(), 10u);
    EXPECT_EQ(inGroup.front(), BuildingEvent);
}

TEST_F(ShippedPlayroomEventRoomsTest, TheDailyGiftShowsTheEventsRewardIcons) {
    Start();
    auto& images = Get<EventSettings>().EventRewardImages;
    // Gives coins the gem's picture through a reference to the shared settings. A coin gift that
    // then shows the gem must have taken its icon from this table. The change has to come before
    // Rooms() sets the states.
    images.CoinsPath = images.HardCurrencyPath;
    Give(CurrencyType::Tickets, 40);
    Rooms();
    const auto& items = Playroom().GetDailyGifts();
    ASSERT_FALSE(items.empty());
    const auto gem = Get<SpriteSheetResourceLoader>().GetOrLoadSync(images.HardCurrencyPath);
    ASSERT_TRUE(gem);
    EXPECT_EQ(items[0].Icon, gem->Sprite) << "coins come first in the default gift";
}

} // namespace
