/*
 * Stands in for what reaches the game from outside, such as accounts, login failures and links,
 * and checks what the game sent, copied or took as the player's name. Links come by two roads:
 * LinkInbox for a running game, and the scenario's options for one that has yet to start.
 */
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/profile/FriendRecords.h"
#include "data/profile/MeUserData.h"
#include "engine/di/SignalBus.h"
#include "engine/host/Clipboard.h"
#include "platform/links/LinkInbox.h"
#include "platform/login/LoopbackFacebookLogin.h"
#include "social/friends/links/FirebaseDynamicLinkHandler.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestServer.h"

// The social network's login, the links that open the game, and what a share copies.

SCENARIO_COMMAND("set-out-of-spins COUNT") {
    // No record means that there is nothing to write to, and the scenario stops before the signal
    // is fired.
    const auto stats = scenario.Get<Library>().Get<GameStats>();
    if (!stats)
        Fail("no profile is loaded");
    stats->TotalTimesOutOfSpins = static_cast<int>(line.Integer(0));
    // The side panel looks again at its social buttons.
    scenario.Get<SignalBus>().Fire<FriendListUpdatedSignal>();
}

SCENARIO_COMMAND("known-account NAME COINS") {
    scenario.Device().Server().KnownAccount(line.Text(0), line.Integer(1));
}

SCENARIO_COMMAND("network-fail ERROR") {
    scenario.Get<LoopbackFacebookLogin>().FailNext(line.Text(0));
}

SCENARIO_COMMAND("open-link URL") {
    scenario.Get<LinkInbox>().Receive(line.Text(0));
    scenario.Seconds(0.2f);
}

SCENARIO_COMMAND("open-invite-link NAME") {
    const std::string inviter = scenario.Device().Server().UserIdOf(line.Text(0));
    scenario.Get<LinkInbox>().Receive(FirebaseDynamicLinkHandler::BaseUrl() + inviter + "&inv_reason=0");
    // Receive is followed by a short run of game time, so the next scenario line meets a game that
    // has had frames to act on the link.
    scenario.Seconds(0.2f);
}

/// Before `start`: the game is started by the invite link of the newest person of that name.
SCENARIO_COMMAND("start-by-invite-link NAME") {
    scenario.Options.OpenLink =
        FirebaseDynamicLinkHandler::BaseUrl() + scenario.Device().Server().UserIdOf(line.Text(0)) + "&inv_reason=0";
}

SCENARIO_COMMAND("expect-sent METHOD PATH TEXT") {
    const auto requests = scenario.Device().Server().Requests(line.Text(0), line.Text(1));
    if (requests.empty())
        Fail("nothing was sent to {}", line.Text(1));
    // Just the newest matching request is searched, so an earlier one that held the text does not
    // count.
    if (requests.back().Body.find(line.Text(2)) == std::string::npos)
        Fail("the last one sent {}", requests.back().Body);
}

SCENARIO_COMMAND("expect-my-name NAME") {
    const auto me = scenario.Get<Library>().Get<MeUserData>();
    // A missing profile fails as well, and is reported as "nothing".
    if (!me || me->GetName() != line.Text(0))
        Fail("the player is called {}", me ? me->GetName() : "nothing");
}

SCENARIO_COMMAND("expect-clipboard TEXT") {
    if (Clipboard::LastCopied().find(line.Text(0)) == std::string::npos)
        Fail("the clipboard holds {}", Clipboard::LastCopied());
}
