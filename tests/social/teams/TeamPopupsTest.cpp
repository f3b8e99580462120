/*
 * Checks when the popups about teams appear and what they leave behind. The hype and the reminder
 * are offered through a call that weighs tickets, purchases, timestamps and the popup history; the
 * tests write these values directly to put the player on either side of a limit, with no need to
 * let hours pass. The confirmation for a closed team is driven by taps and judged by the hub calls
 * that reach the server.
 */
#include "social/teams/popups/TeamPopups.h"

#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/BingoEventCache.h"
#include "events/core/EventRewardImages.h"
#include "shell/history/PopupHistoryService.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamsService.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

/// A player without a team, who has played the slot machine long enough for the hype.
class TeamPopupsTest : public GameTest {
protected:
    TeamPopupsTest() {
        Get<Library>().Get<GameStats>()->TotalSpins = TeamsHypeController::TeamHypeSpinsNeeded;
        // Enough for a player who has bought nothing, but 10 short of the 130 asked of a buyer.
        Get<Library>().Get<Currencies>()->Tickets = 120;
    }

    // Creates the entry if the popup has no history yet, and returns a reference, so that a test
    // can move LastSeen back in time.
    PopupHistoryData& Entry(const PopupHistoryTarget& target) {
        return *Get<PopupHistoryService>().GetOrCreate(target);
    }
    bool Open(UiBlueprintType type) { return Get<UiOrchestrator>().IsControllerOpen(type); }
};

TEST_F(TeamPopupsTest, TheHypeWantsMoreTicketsOfABuyerAndComesOnceADay) {
    auto& hype = Get<TeamsHypeController>();
    Get<Library>().Get<GameStats>()->TotalRegularPurchases = 1;
    EXPECT_FALSE(hype.TryShowTeamsHype()) << "a buyer needs 130 tickets";
    Get<Library>().Get<GameStats>()->TotalRegularPurchases = 0;
    EXPECT_TRUE(hype.TryShowTeamsHype());
    ASSERT_TRUE(RunUntil([&] { return Open(UiBlueprintType::TeamsHype); }));
    // A copy of the time, since LastSeen itself is rewritten below and whenever the popup is
    // shown.
    const DateTime shown = Entry(PopupHistoryTarget::TeamJoinHype()).Information.LastSeen;
    EXPECT_EQ(shown, ServerTime::Now());
    Get<UiOrchestrator>().Close<TeamsHypeController>();
    Seconds(1);

    // Its rewards have their icons, the dice too.
    EXPECT_TRUE(EventRewardImages::Default().GetEntryPath(EventRewardImages::IconType::Rolls).has_value());

    // 23 hours is within the day and refused; 25 hours, below, is past it.
    Entry(PopupHistoryTarget::TeamJoinHype()).Information.LastSeen = shown - TimeSpan::FromHours(23);
    EXPECT_FALSE(hype.TryShowTeamsHype());
    Entry(PopupHistoryTarget::TeamJoinHype()).Information.LastSeen = shown - TimeSpan::FromHours(25);
    EXPECT_TRUE(hype.TryShowTeamsHype());
    Get<Library>().Get<TeamCacheData>()->JoinTeamRewardRedeemed = true;
    // The last showing has renewed LastSeen, so it is moved back again. Otherwise the daily limit
    // alone would explain the refusal, and the redeemed reward would go untested.
    Entry(PopupHistoryTarget::TeamJoinHype()).Information.LastSeen = shown - TimeSpan::FromHours(25);
    EXPECT_FALSE(hype.TryShowTeamsHype()) << "not once the join reward is paid";
}

TEST_F(TeamPopupsTest, TheReminderWaitsForAQuietBingoAndForTeamTokens) {
    bool joined = false;
    Get<TeamHubCalls>().JoinTeam({.TeamId = 101}, [&](auto reply) { joined = reply && reply->Success; });
    ASSERT_TRUE(RunUntil([&] { return joined && Get<TeamsService>().HasTeam(); }));
    auto& reminder = Get<TeamsReminderController>();
    auto& bingo = *Get<Library>().Get<BingoEventCache>();
    const int64_t now = ServerTime::Now().ToUnixTimestamp();
    bingo.LastCallTime = now - 4 * 24 * 3600;
    // Five hours since the last reminder is too soon, and the refused attempt leaves the time as
    // it was. Seven hours, further down, is long enough.
    bingo.LastReminderTime = now - 5 * 3600;
    EXPECT_FALSE(reminder.TryShowTeamsHype());
    EXPECT_EQ(bingo.LastReminderTime, now - 5 * 3600);

    Get<Library>().Get<Currencies>()->TeamTokens = 0;
    bingo.LastReminderTime = now - 7 * 3600;
    EXPECT_FALSE(reminder.TryShowTeamsHype());
    // The attempt is noted in the time and the history although it returned false and opens no
    // window.
    EXPECT_EQ(bingo.LastReminderTime, now);
    EXPECT_NE(Get<PopupHistoryService>().TryGet(PopupHistoryTarget::TeamReminder()), nullptr);
    // Gives a window that opens late the time to show itself before its absence is checked.
    Seconds(1);
    EXPECT_FALSE(Open(UiBlueprintType::TeamsReminder));
}

TEST_F(TeamPopupsTest, AskingToJoinAClosedTeamGoesOutOnlyWhenSent) {
    TeamsData owls;
    owls.TeamId = 103;
    owls.Type = TeamJoinType::Closed;
    for (const char* button : {"Cancel", "Send"}) {
        Get<UiOrchestrator>().Open<TeamInviteConfirmController>(owls);
        ASSERT_TRUE(RunUntil([&] { return Open(UiBlueprintType::TeamInviteConfirm); }));
        Seconds(1);
        Tap(button);
        ASSERT_TRUE(RunUntil([&] { return !Open(UiBlueprintType::TeamInviteConfirm); }));
        Seconds(1);
    }
    const auto calls = Device().Server().HubCalls("JoinTeam");
    // Both rounds are counted together, so cancelling must have sent nothing.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["arguments"][0]["teamId"], 103);
}

} // namespace
