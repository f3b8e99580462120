/*
 * Drives the team chat from the player's side and from the hub's, with a test server playing the
 * other members. The fixture joins the team and waits for the sync that follows, so a test starts
 * with a settled chat. Tests then send lines, press buttons by dispatching their events, or let
 * the server or a fired signal bring news, and read the result from the chat's entries, the team
 * cache and the server's record of hub calls. Answers come over later frames, so what depends on
 * the hub is awaited with RunUntil, while what must show at once is checked directly after the
 * call.
 */
#include "data/Library.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/MeUserData.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"
#include "net/profile/DataLoader.h"
#include "net/signals/TeamHubSignals.h"
#include "net/telemetry/TelemetrySignals.h"
#include "server/Backend.h"
#include "server/world/World.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamsService.h"
#include "social/teams/section/TeamsController.h"
#include "tests/support/GameTest.h"
#include "tests/support/Sight.h"
#include "tests/support/TestServer.h"
#include "ui/events/UIEventDispatcher.h"
#include "ui/windows/CurrentScreenType.h"

#include <gmock/gmock.h>

namespace {

/// The teams screen's chat, in the world's open team "Tile Tamers".
class TeamChatTest : public GameTest {
protected:
    static constexpr int64_t Tamers = 101;

    TeamChatTest() {
        bool answered = false;
        int loads = 0;
        // Subscribed before joining, so that the load cannot finish unheard.
        const auto loaded = Get<SignalBus>().Subscribe<LoadCompletedSignal>(this, [&] { ++loads; });
        Get<TeamHubCalls>().JoinTeam({.TeamId = Tamers}, [&](auto reply) { answered = reply && reply->Success; });
        // The hub's answer alone is not enough: the service must also have taken over the new team
        // id before a test relies on it.
        EXPECT_TRUE(RunUntil([&] { return answered && Get<TeamsService>().GetMyTeamId() == Tamers; }));
        // Without this wait, the sync could land in the middle of a test and be counted there as
        // one of its own loads.
        EXPECT_TRUE(RunUntil([&] { return loads > 0; })) << "the sync that joining asks for";
        // The handler refers to a local of this constructor, so it has to go before the
        // constructor returns.
        Get<SignalBus>().Unsubscribe<LoadCompletedSignal>(loaded);
        Me = Get<Library>().Get<MeUserData>()->UserId();
    }

    TeamsController& Chat() { return Get<TeamsController>(); }
    // The list is looked up anew on each call, so a condition in RunUntil sees the entries as they
    // are in that frame.
    const std::vector<std::shared_ptr<ChatEntryViewData>>& Entries() {
        return Chat().State().TeamChatData->ChatEntryData->Items;
    }
    TeamCacheData& Cache() { return *Get<Library>().Get<TeamCacheData>(); }
    TestServer& Server() { return Device().Server(); }
    // Hands the event straight to the window's dispatcher instead of tapping, so the button need
    // not be on the screen. The data has to be of the type the event's handler expects.
    void Press(const char* event, std::any data = {}) {
        Root().GetComponentInChildren<TeamsWindow>()->EventDispatcher().Dispatch({std::move(data), "", event});
    }
    // Looks for a part of the text in the visible labels, so other words around it do no harm.
    bool Alerted(std::string_view text) const {
        for (const Label* label : Sight(*this).VisibleLabels())
            if (Sight::Reading(*label).find(text) != std::string::npos)
                return true;
        return false;
    }
    /// Status lines count their ids apart from the pleas' ids.
    std::shared_ptr<ChatEntryViewData> PleaEntry(int64_t id) {
        // Null when no plea with that id is in the chat, which callers check before they use it.
        const auto found = std::ranges::find_if(
            Entries(), [&](const auto& entry) { return entry->Id == id && entry->Type == ChatEntryType::Request; });
        return found == Entries().end() ? nullptr : *found;
    }
    // The check for emptiness comes first, as an empty list has no last entry. A missing plea
    // gives null, which does not equal a real entry.
    bool LastIsPlea(int64_t id) { return !Entries().empty() && Entries().back() == PleaEntry(id); }
    // Matches the whole message, so a longer line that contains the text is not counted.
    size_t Count(std::string_view text) {
        return std::ranges::count_if(Entries(), [&](const auto& entry) { return entry->Message == text; });
    }
    bool Shows(std::string_view text) {
        return std::ranges::any_of(Entries(), [&](const auto& entry) { return entry->Message == text; });
    }
    // Fires the update inside the game as if the hub had pushed it; the server is not told. The
    // requester also stands as the updater.
    void Plea(int64_t id, const std::string& requester, int64_t progress, int64_t target) {
        Get<SignalBus>().Fire(OnPleadUpdateSignal{{.Id = id,
                                                   .RequesterUserId = requester,
                                                   .UpdaterUserId = requester,
                                                   .Progress = progress,
                                                   .Target = target}});
    }

    std::string Me;
};

TEST_F(TeamChatTest, ALineShowsAtOnceUnderItsOwnNegativeIdAndOnlyOnce) {
    const size_t before = Entries().size();
    Chat().SendChatMessage("hi");
    ASSERT_EQ(Entries().size(), before + 1);
    // Lines not yet confirmed are numbered downwards, -2 for the first and -3 for the next, so two
    // of them sent in a row stay apart.
    EXPECT_EQ(Entries().back()->Id, -2);
    EXPECT_TRUE(Entries().back()->MyMessage);
    EXPECT_FALSE(Entries().back()->Loader->Disabled) << "sending";
    // The loader at rest means that the hub has answered.
    ASSERT_TRUE(RunUntil([&] { return Entries().back()->Loader->Disabled; }));
    // Leaves the echo time to arrive. If it were added as a new line, there would be two more
    // entries than before.
    Frames(30);
    EXPECT_EQ(Entries().size(), before + 1) << "the hub's echo of the player's own line";
    EXPECT_EQ(Events("teams_chat_message_sent").size(), 1u);

    Chat().SendChatMessage("again");
    EXPECT_EQ(Entries().back()->Id, -3);

    // An empty input is answered with a hint instead of being sent.
    const auto empty = std::make_shared<ChatInputViewData>();
    Press(ChatInputView::EventSendChatMessage, empty);
    Frames(2);
    EXPECT_TRUE(Alerted("Write a little more first."));
    // Waits for the calls of "hi" and "again", the second of which may still be under way.
    ASSERT_TRUE(RunUntil([&] { return Server().HubCalls("SendChat").size() == 2; }));
}

TEST_F(TeamChatTest, AMatesLineOutlivesASyncReadBeforeItAndShowsOnceAfterANewerOne) {
    int loads = 0;
    Get<SignalBus>().Subscribe<LoadCompletedSignal>(this, [&] { ++loads; });
    // Runs one whole sync. When late, the profile answer is held back and a mate's line is slipped
    // in between the server's reading and its answer.
    const auto sync = [&](bool late) {
        const int before = loads;
        // Counted before the sync is asked for, so that a larger number proves this request
        // reached the server.
        const size_t asked = Server().Requests("GET", "/profiles/").size();
        if (late)
            Server().Delay(2, "/profiles/");
        Get<DataLoader>().SaveAndSyncGame();
        EXPECT_TRUE(RunUntil([&] { return Server().Requests("GET", "/profiles/").size() > asked; }));
        if (late) {
            // The server has read the team's history; the line comes before its answer.
            Server().MateSays("Just in time");
            EXPECT_TRUE(RunUntil([&] { return Shows("Just in time"); }));
            // Still no new load, so the line did come from the hub and not with the history.
            EXPECT_EQ(loads, before);
        }
        EXPECT_TRUE(RunUntil([&] { return loads > before; }));
        // Lifts the delay once the answer has landed, so that the next sync is not held back as
        // well.
        Server().Recover();
    };
    // The first answer was read before the line existed and must not wipe it. The second one
    // contains it and must not add it again: a count of 0 would mean lost, 2 doubled.
    sync(true);
    EXPECT_EQ(Count("Just in time"), 1u) << "kept over the older history";
    sync(false);
    EXPECT_EQ(Count("Just in time"), 1u) << "the newer history holds it, and it shows once";
}

TEST_F(TeamChatTest, WhatThePlayerWritesReachesNeitherTelemetryNorTheLog) {
    std::string log;
    // The sink writes to a local string, so the former one is put back before that string goes
    // away.
    const Log::Sink former = Log::SetSink([&](LogLevel, std::string_view line) { log += line; });
    Chat().SendChatMessage("meet me at 12 Elm Row");
    ASSERT_TRUE(RunUntil([&] { return Shows("meet me at 12 Elm Row") && Entries().back()->Loader->Disabled; }));
    // Asks for the queued events to be sent now, so that the batch appears in the log while the
    // sink still listens.
    Get<SignalBus>().Fire(SendEventQueueSignal{});
    Seconds(2);
    Log::SetSink(former);
    EXPECT_EQ(Events("teams_chat_message_sent").size(), 1u);
    // Keeps the next check honest: an empty log would also be free of the player's words.
    EXPECT_THAT(log, testing::HasSubstr("teams_chat_message_sent")) << "the batch went out, and was logged";
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("Elm Row")));
}

TEST_F(TeamChatTest, UnreadLinesCountFromTheLastOneSeenWhileAnotherTabIsInFront) {
    Server().MateSays("Hello, newcomer!");
    ASSERT_TRUE(RunUntil([&] { return Shows("Hello, newcomer!"); }));
    // Visiting the chat marks its lines as seen, and leaving it again puts another tab in front.
    // Counting starts from here.
    Chat().SwitchTab(TeamsTabType::Chat);
    Chat().SwitchTab(TeamsTabType::MyTeam);
    EXPECT_EQ(Cache().NumUnreadMessages, 0);
    EXPECT_EQ(Cache().LastSeenChatMessageId, Entries().back()->Id);

    Server().MateSays("Did you see the new levels?");
    ASSERT_TRUE(RunUntil([&] { return Shows("Did you see the new levels?"); }));
    // Counts just the line after the last one seen; the greeting before it is not counted again.
    EXPECT_EQ(Cache().NumUnreadMessages, 1);

    // With the chat in front, nothing is news.
    Get<CurrentScreenType>().Type = UiBlueprintType::Teams;
    Chat().SwitchTab(TeamsTabType::Chat);
    Server().MateSays("Welcome!");
    ASSERT_TRUE(RunUntil([&] { return Shows("Welcome!"); }));
    // The count stays at zero because the last seen id moves on with the new line.
    EXPECT_EQ(Cache().NumUnreadMessages, 0);
    EXPECT_EQ(Cache().LastSeenChatMessageId, Entries().back()->Id);
}

TEST_F(TeamChatTest, APleaThatTheHubRefusesLeavesItsButtonFreeForTheNextTry) {
    // Applies to the next plea alone, so the second press below gets through.
    Server().RefuseNext("Plead", 1704);
    const auto button = Chat().State().TeamChatData->RequestEnergyButtonData;
    Press(TeamChatRequestEnergyView::EventRequestEnergyPressed, button);
    EXPECT_FALSE(Chat().State().TeamChatData->RequestingEnergyLoader->Disabled);
    // A refusal must bring the loader to rest too. If it kept running, the player could not tell
    // that another try is possible.
    ASSERT_TRUE(RunUntil([&] { return Chat().State().TeamChatData->RequestingEnergyLoader->Disabled; }));

    Press(TeamChatRequestEnergyView::EventRequestEnergyPressed, button);
    // The refused call is counted as well, so the second try makes two.
    ASSERT_TRUE(RunUntil([&] { return Server().HubCalls("Plead").size() == 2; }));
    ASSERT_TRUE(RunUntil([&] { return Get<TeamsService>().IsMyEnergyRequestActive(); }));
    EXPECT_TRUE(Chat().State().TeamChatData->RequestingEnergyLoader->Disabled);
}

TEST_F(TeamChatTest, APleaShowsItsProgressLeavesWhenFullAndRefusesHelpThatCannotBeGiven) {
    Plea(9001, "SOMEONE", 2, 5);
    // Keeps its own hold on the entry, so that it can still be looked for after it has left the
    // list.
    const auto plea = Entries().back();
    EXPECT_EQ(plea->Type, ChatEntryType::Request);
    EXPECT_EQ(plea->ProgressText, "2/5");
    // Two of five is 0.4, the share that the progress bar takes.
    EXPECT_FLOAT_EQ(plea->ProgressValue, 0.4f);
    EXPECT_TRUE(plea->CanDonate);

    // A plea that asks for nothing is full at once, and divides nothing by zero.
    Plea(9002, "SOMEONE", 0, 0);
    // With 0 of 0 the plea counts as full and never enters the list, so the last entry is still
    // 9001.
    EXPECT_NE(Entries().back()->Id, 9002);

    Plea(9003, Me, 1, 5);
    const auto mine = Entries().back();
    Press(ChatEntryView::EventDonateEnergyPressed, mine);
    Frames(2);
    EXPECT_TRUE(Alerted("Nice try!"));
    // Players cannot help themselves: the press brings an alert, and the last line shows that no
    // donation went to the hub.
    EXPECT_FALSE(mine->CanDonate);

    // Progress has reached the target, 5 of 5, which removes the entry instead of updating it.
    Plea(9001, "SOMEONE", 5, 5);
    EXPECT_THAT(Entries(), testing::Not(testing::Contains(plea))) << "full, so gone";
    EXPECT_TRUE(Server().HubCalls("Donate").empty());
}

TEST_F(TeamChatTest, HelpingAMatesPleaShowsItsLoaderUntilTheHubAnswers) {
    int64_t plea = 0;
    Server().Change([&](server::Backend& backend) {
        // Made on the server, unlike those of Plea(), so that the server knows this plea and can
        // accept the donation.
        plea = server::World::Plead(backend, server::World::ScriptedMembers(backend, Tamers, Me).at(0), 5);
    });
    // The id is known at once, but the entry appears when the hub's push has reached the chat.
    ASSERT_TRUE(RunUntil([&] { return LastIsPlea(plea); }));
    const auto entry = Entries().back();
    ASSERT_TRUE(entry->CanDonate);
    Press(ChatEntryView::EventDonateEnergyPressed, entry);
    EXPECT_FALSE(entry->DonateLoader->Disabled);
    ASSERT_TRUE(RunUntil([&] { return entry->DonateLoader->Disabled; }));
    // Having helped once, the player is not offered the same plea again.
    EXPECT_FALSE(entry->CanDonate);
    EXPECT_EQ(Server().HubCalls("Donate").size(), 1u);
}

TEST_F(TeamChatTest, AShortcutLeadsToAPleaAboveThatThePlayerCanStillHelp) {
    // A range from 100'000 to 100'000 keeps the mates' own chatter away, so that the lines after
    // the plea are the twelve sent below.
    Server().PeerRule("Chat", "Seconds", Json::Array({100'000, 100'000}));
    int64_t plea = 0;
    Server().Change([&](server::Backend& backend) {
        plea = server::World::Plead(backend, server::World::ScriptedMembers(backend, Tamers, Me).at(0), 5);
    });
    ASSERT_TRUE(RunUntil([&] { return LastIsPlea(plea); }));
    // Enough lines to push the plea out of the view above, which is what brings up the shortcut.
    for (int line = 0; line < 12; ++line)
        Server().MateSays("Another busy day at the tiles");
    ASSERT_TRUE(RunUntil([&] { return Count("Another busy day at the tiles") == 12; }));
    Get<CurrentScreenType>().Type = UiBlueprintType::Teams;
    Chat().SwitchTab(TeamsTabType::Chat);
    Seconds(1);

    // A reference to the live data, so the checks after the press read the new values.
    const ChatScrollButtonViewData& shortcuts = *Chat().State().TeamChatData->ScrollButtonData;
    EXPECT_FALSE(shortcuts.ScrollDonationsTopButton.Disabled);
    // The text is the number of pleas above that can still be helped.
    EXPECT_EQ(shortcuts.ScrollDonationsTopText, "1");
    EXPECT_TRUE(shortcuts.ScrollDonationsBottomButton.Disabled);
    EXPECT_TRUE(shortcuts.ScrollDownButtonData.Disabled) << "the newest line is in sight";
    const auto entry = PleaEntry(plea);
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->IsVisibleInViewport);

    Press(TeamsController::EventScrollDonationsTopPressed);
    // Time for the scroll to finish. Then nothing is left above to help, while the newest line is
    // now out of sight, so the button that leads down appears.
    Seconds(3);
    EXPECT_TRUE(entry->IsVisibleInViewport);
    EXPECT_TRUE(shortcuts.ScrollDonationsTopButton.Disabled);
    EXPECT_FALSE(shortcuts.ScrollDownButtonData.Disabled);
}

TEST_F(TeamChatTest, TheShortcutCountsAgainWhenAPleaAboveFillsAndLeavesTheChat) {
    Server().PeerRule("Chat", "Seconds", Json::Array({100'000, 100'000}));
    std::vector<int64_t> pleas;
    std::vector<std::string> askers;
    Server().Change([&](server::Backend& backend) {
        askers = server::World::ScriptedMembers(backend, Tamers, Me);
        // Two different mates ask, so two pleas wait above the view.
        for (int mate = 0; mate < 2; ++mate)
            pleas.push_back(server::World::Plead(backend, askers.at(mate), 5));
    });
    ASSERT_TRUE(RunUntil([&] { return LastIsPlea(pleas.back()); }));
    for (int line = 0; line < 12; ++line)
        Server().MateSays("Another busy day at the tiles");
    ASSERT_TRUE(RunUntil([&] { return Count("Another busy day at the tiles") == 12; }));
    Get<CurrentScreenType>().Type = UiBlueprintType::Teams;
    Chat().SwitchTab(TeamsTabType::Chat);
    Seconds(1);
    const ChatScrollButtonViewData& shortcuts = *Chat().State().TeamChatData->ScrollButtonData;
    EXPECT_EQ(shortcuts.ScrollDonationsTopText, "2");

    // The older plea fills: it leaves the chat, and the lines after it move up by one.
    Plea(pleas.front(), askers.at(0), 5, 5);
    Seconds(1);
    // No line was scrolled or added, so the count has to be taken again because an entry was
    // removed: from 2 down to 1.
    EXPECT_EQ(shortcuts.ScrollDonationsTopText, "1");
    EXPECT_EQ(Cache().NumHelpablePleads, 1);
    // The remaining plea has moved up one place, and the shortcut must lead to where it stands now
    // and not to its old index.
    Press(TeamsController::EventScrollDonationsTopPressed);
    Seconds(3);
    const auto left = PleaEntry(pleas.back());
    ASSERT_TRUE(left);
    EXPECT_TRUE(left->IsVisibleInViewport);
    EXPECT_TRUE(shortcuts.ScrollDonationsTopButton.Disabled);
}

} // namespace
