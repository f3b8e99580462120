/*
 * Plays the friend event from its first new friends to the daily reward, once through the popup
 * check and once through the badge in the side panel. The tests write SocialEventData and the
 * friend connections straight into the library, with times set relative to the server's clock.
 * What they check is mainly which window opens: SocialEvent or SocialEventInfo.
 */
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/profile/FriendConnection.h"
#include "economy/PlayerCurrencyService.h"
#include "events/badges/EventBadgeViews.h"
#include "shell/popups/InfoMsngrService.h"
#include "shell/sidepanel/SidePanelWindow.h"
#include "social/friends/SocialEventData.h"
#include "social/friends/invites/InviteRecords.h"
#include "tests/support/GameTest.h"
#include "ui/events/UIEventDispatcher.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class SocialEventTest : public GameTest {
protected:
    std::shared_ptr<SocialEventData> Event() { return Get<Library>().Get<SocialEventData>(); }
    /// The popup check of the main mechanic's section.
    void Check() {
        // The exchange sets the flag and returns its old value, so only the first Check of a test
        // travels to section 2. Later ones just run the popup check again.
        if (!std::exchange(_onMainSection, true)) {
            Get<UiOrchestrator>().GoToSection(2);
            Seconds(1);
        }
        Get<InfoMsngrService>().CheckAdditionalPopups();
        Seconds(1);
    }
    // Adds a connection to the library without asking the server. It is marked as an event invite,
    // and addedAt is what places it before or after the event's start.
    void NewFriend(const std::string& id, DateTime addedAt) {
        auto connection = std::make_shared<FriendConnection>(id, "Friend");
        connection->InviteType = UserInviteType::EventInvite;
        connection->AddedAt = addedAt;
        Get<Library>().Get<FriendConnections>()->Connections.push_back(connection);
    }

    bool _onMainSection = false;
};

TEST_F(SocialEventTest, EnoughNewFriendsOpenTheCongratulationAndThenADailyRewardForAWeek) {
    const DateTime now = ServerTime::Now();
    // The bonus of the first two friends is had, so that it does not come first.
    *Get<Library>().Get<InviteFriendsRewardData>() = {.FirstBonusRewardClaimed = true,
                                                      .SecondBonusRewardClaimed = true};
    *Event() = {.EventStartTime = now.AddHours(-1),
                .Identifier = 7,
                .FriendCount = 2,
                .Rewards = {PlayerCurrency::Coins(1'000'000), PlayerCurrency::Energy(3)}};
    // One friend came at the very start, which does not count.
    NewFriend("AB00000001", now.AddHours(-1));
    NewFriend("AB00000002", now.AddMinutes(-10));
    Check();
    // Two friends are needed. The one added at the very start is left out, which makes one so far,
    // and the third connection brings the second.
    EXPECT_FALSE(IsOpen(UiBlueprintType::SocialEvent));

    NewFriend("AB00000003", now.AddMinutes(-5));
    Check();
    ASSERT_TRUE(IsOpen(UiBlueprintType::SocialEvent));
    Tap("Congrats");
    Seconds(1);
    // The week ends at the start of a day: Date drops the time, so the hour at which the player
    // taps makes no difference.
    EXPECT_EQ(Event()->EventCompleteTime, now.AddDays(7).Date());
    ASSERT_EQ(Events("EventBonus").size(), 1u);
    EXPECT_EQ(Events("EventBonus")[0]["Stage"].TryInt(), 1);
    EXPECT_EQ(Events("EventBonus")[0]["ID"].TryInt(), 7);

    ASSERT_TRUE(IsOpen(UiBlueprintType::SocialEventInfo));
    // Taken before collecting, so that the check below sees only the 3 Energy of the reward,
    // whatever the player had before.
    const int64_t lives = Get<PlayerCurrencyService>().GetCount(CurrencyType::Energy);
    Tap("Collect");
    Seconds(1);
    EXPECT_FALSE(IsOpen(UiBlueprintType::SocialEventInfo));
    EXPECT_EQ(Get<PlayerCurrencyService>().GetCount(CurrencyType::Energy), lives + 3);
    ASSERT_EQ(Events("social-event-bonus").size(), 1u);
    EXPECT_LE(Events("social-event-bonus")[0]["Stage"].TryInt(), -5);
    // Once a day.
    Check();
    EXPECT_FALSE(IsOpen(UiBlueprintType::SocialEventInfo));
}

TEST_F(SocialEventTest, TheSidePanelsBadgeOpensTheWindowUnlessTodaysRewardIsHad) {
    const DateTime now = ServerTime::Now();
    *Event() = {.EventStartTime = now.AddHours(-1), .Identifier = 7, .FriendCount = 3};
    Get<UiOrchestrator>().GoToSection(2);
    Seconds(1);
    const auto press = [this] {
        Root().GetComponentInChildren<SidePanelWindow>()->EventDispatcher().Dispatch(
            {EventBadgeViewData{.Type = TlEventType::SocialEvent}, "", EventBadgeView::EventButtonPressed});
        Seconds(1);
    };
    press();
    ASSERT_TRUE(IsOpen(UiBlueprintType::SocialEvent));
    Tap("Close");
    Seconds(1);
    ASSERT_FALSE(IsOpen(UiBlueprintType::SocialEvent));

    // In the reward week, once today's reward is had, only the time to the next one is told.
    Event()->EventCompleteTime = now.AddDays(5);
    // Together the two times describe a player inside the reward week who has already collected
    // today, so pressing the badge opens neither window.
    Event()->EventDailyClaimTime = now;
    press();
    EXPECT_FALSE(IsOpen(UiBlueprintType::SocialEvent));
    EXPECT_FALSE(IsOpen(UiBlueprintType::SocialEventInfo));

    // A reward had on this day of last month is not today's.
    Event()->EventDailyClaimTime = now.AddMonths(-1);
    // Keeps the test meaningful: both dates must share the day number, or a comparison of day
    // numbers alone would pass too. A shorter month before can spoil that, as 31 May has no 31
    // April.
    ASSERT_EQ(Event()->EventDailyClaimTime.Day(), now.Day());
    press();
    EXPECT_TRUE(IsOpen(UiBlueprintType::SocialEvent));
}

} // namespace
