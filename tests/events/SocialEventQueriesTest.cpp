/*
 * Checks what the friends window and the social event window do depending on whether a social
 * event is running. FriendsSearch() opens the friends window, reads whether the search is offered
 * and the line beside it, and closes the window again, so it can be called before and after the
 * event ends. The Shipped fixture starts the same event with timed events off, where both windows
 * behave as if there were none.
 */
#include "engine/ui/Label.h"
#include "social/friends/SocialEventData.h"
#include "social/friends/socialevent/SocialEventControllers.h"
#include "social/friends/window/MyFriendsController.h"
#include "tests/events/EventFixture.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

// The friends' windows ask the event service about the social event.
class SocialEventQueriesTest : public EventFixture {
protected:
    explicit SocialEventQueriesTest(bool timedEvents = true) : EventFixture(timedEvents) {}

    /// Whether the friends window offers its search, and what its line under the search says.
    std::pair<bool, std::string> FriendsSearch() {
        // As the social info window opens it, so that closing leads back and not to the menu.
        Get<UiOrchestrator>().Open<MyFriendsController>(true);
        Seconds(1);
        // Both values are read while the window is open, as the close button is tapped right
        // after.
        const bool offered = Find("MyFriends/OpenSearch").IsActiveInHierarchy();
        std::string text = Find<Label>("MyFriends/SearchText").Text();
        Tap("MyFriends/Close");
        Seconds(1);
        return {offered, text};
    }
};

class ShippedSocialEventQueriesTest : public SocialEventQueriesTest {
protected:
    ShippedSocialEventQueriesTest() : SocialEventQueriesTest(false) {}
};

TEST_F(SocialEventQueriesTest, WhileTheSocialEventRunsTheFriendsWindowSharesTheCodeInPlaceOfTheSearch) {
    StartWith({Running(34, 3400)});
    // Makes sure the event really runs, so the text below is tied to it and not to a default.
    ASSERT_TRUE(Service().IsSocialEventActive());
    EXPECT_EQ(FriendsSearch(), std::pair(false, std::string("Share your code with friends!")));

    // The empty list carries no event any more, and after the time away the service must report
    // none before the window is read again.
    Send({});
    Away(600);
    ASSERT_FALSE(Service().IsSocialEventActive());
    EXPECT_EQ(FriendsSearch(), std::pair(true, std::string("Find a friend by their code, or share yours!")));
}

TEST_F(SocialEventQueriesTest, TheSocialEventWindowTellsOfTheRunningEventTheFirstTimeItOpens) {
    StartWith({Running(34, 3400)});
    ASSERT_TRUE(Get<Library>().Get<SocialEventData>());
    // Two openings against one recorded event below show that the report is sent the first time
    // and not repeated.
    for (int opened = 0; opened < 2; ++opened) {
        Get<UiOrchestrator>().Open<SocialEventController>();
        Seconds(1);
        ASSERT_TRUE(IsOpen(UiBlueprintType::SocialEvent));
        Tap("SocialEvent/Close");
        Seconds(1);
    }
    const auto started = Events("special-event-started");
    ASSERT_EQ(started.size(), 1u);
    // The type sent is the event's number, 34 as in Running(34, 3400).
    EXPECT_EQ(started[0]["type"].TryInt(), 34);
    EXPECT_EQ(started[0]["active"].TryBool(), true);
}

TEST_F(ShippedSocialEventQueriesTest, AsShippedTheSearchStaysAndTheWindowTellsOfNoEvent) {
    StartWith({Running(34, 3400)});
    // The same text as after the event has ended, although the event is in the list that was
    // started.
    EXPECT_EQ(FriendsSearch(), std::pair(true, std::string("Find a friend by their code, or share yours!")));
    Get<UiOrchestrator>().Open<SocialEventController>();
    Seconds(1);
    EXPECT_TRUE(Events("special-event-started").empty());
}

} // namespace
