/*
 * Prepares and checks friendships, gifts, VIP levels and a social event for the player. Names from
 * the scenario line are resolved to user ids first, and the server's store is then reached inside
 * TestServer::Change. The commands that look at gift rows go through RowOf to the friend's visible
 * row and search its buttons from there. The social event and its invited friends are instead
 * written straight into the game's Library.
 */
#include "commerce/vip/VipExperienceService.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/profile/FriendConnection.h"
#include "data/profile/MeUserData.h"
#include "data/records/UserData.h"
#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "server/Backend.h"
#include "server/world/Peers.h"
#include "social/friends/SocialEventData.h"
#include "social/friends/gifts/GiftsWindow.h"
#include "social/friends/invites/InviteRecords.h"
#include "social/friends/provider/TlFriendProvider.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestServer.h"

// The daily gifts between the first player and the server's scripted people, the VIP levels and the social event.

namespace {

int GiftTypeNumber(const std::string& name) {
    const std::optional<GiftType> type = ParseEnum<GiftType>(name);
    if (!type)
        Fail("no gift is called {}", name);
    return static_cast<int>(*type);
}

/// The row of the friend in the gifts list that is shown.
const GiftsItemView& RowOf(TestRig& scenario, const std::string& name) {
    // Inactive rows are passed over, and so are rows without a state or user, which the order of
    // the tests keeps from being dereferenced. Of two friends with one name, the first row found
    // is taken.
    for (const GiftsItemView* row : scenario.Root().GetComponentsInChildren<GiftsItemView>()) {
        const auto& state = row->State;
        if (row->Object().IsActiveInHierarchy() && state && state->User && state->User->GetName() == name)
            return *row;
    }
    Fail("no gift row shows {}", name);
}

std::string PlayerId(TestRig& scenario) {
    return scenario.Get<Library>().Get<MeUserData>()->UserId();
}

} // namespace

SCENARIO_COMMAND("befriend NAME") {
    TestServer& server = scenario.Device().Server();
    const std::string peer = server.UserIdOf(line.Text(0));
    const std::string player = PlayerId(scenario);
    server.Change([&](server::Backend& backend) {
        // The row runs from the peer to the player and is already accepted, so no request is left
        // to answer. OR REPLACE overwrites a row that clashes on a unique key instead of failing.
        backend.Store.Query("INSERT OR REPLACE INTO friend_links (from_id, to_id, accepted, since) VALUES (?, ?, 1, ?)",
                            {peer, player, backend.Now});
    });
    // The row was written past the game, which has to ask for its friends again; the second that
    // follows gives the answer time to arrive.
    scenario.Get<TlFriendProvider>().UpdateFriendsListFromServer();
    scenario.Seconds(1);
}

SCENARIO_COMMAND("gift-from NAME TYPE") {
    TestServer& server = scenario.Device().Server();
    const std::string peer = server.UserIdOf(line.Text(0));
    const std::string player = PlayerId(scenario);
    const int type = GiftTypeNumber(line.Text(1));
    server.Change([&](server::Backend& backend) {
        server::Peers::Make(backend, peer, "SendGift", Json::Object({{"For", player}, {"Type", type}}));
    });
}

SCENARIO_COMMAND("expect-server-gifts FROM TO COUNT") {
    TestServer& server = scenario.Device().Server();
    const auto idOf = [&](const std::string& name) {
        return name == "me" ? PlayerId(scenario) : server.UserIdOf(name);
    };
    const std::string from = idOf(line.Text(0));
    const std::string to = idOf(line.Text(1));
    int64_t count = 0;
    server.Change([&](server::Backend& backend) {
        // The condition names neither type nor state, so gifts of any kind count, in this one
        // direction.
        count =
            backend.Store.QueryOne("SELECT count(*) AS n FROM gifts WHERE from_id = ? AND to_id = ?", {from, to})["n"]
                .TryLong();
    });
    if (count != line.Integer(2))
        Fail("the server holds {} gifts from {} to {}", count, line.Text(0), line.Text(1));
}

SCENARIO_COMMAND("tap-gift NAME BUTTON [TIMES]") {
    const SceneObject* button = RowOf(scenario, line.Text(0)).Object().FindDeep(line.Text(1));
    if (!button || !button->IsActiveInHierarchy())
        Fail("{}'s row shows no {}", line.Text(0), line.Text(1));
    scenario.Seconds(0.3f);
    // More taps land on the same spot a tenth of a second apart, as a double click does.
    const Vec2 spot = button->WorldRect().Center();
    for (int tap = 0; tap < (line.Count() > 2 ? line.Integer(2) : 1); ++tap) {
        // The pause falls between taps: TIMES 3 gives three taps and two pauses. The spot is not
        // measured again, so later taps land there even if the button has moved.
        if (tap > 0)
            scenario.Seconds(0.1f);
        scenario.Tap(spot);
    }
    scenario.Seconds(0.3f);
}

SCENARIO_COMMAND("expect-gift-row NAME BUTTON") {
    const GiftsItemView& row = RowOf(scenario, line.Text(0));
    for (const char* button : {"Send", "Claim", "Greyed"}) {
        const SceneObject* shown = row.Object().FindDeep(button);
        // Shown must equal asked for, button by button: with `Claim`, Claim has to be visible and
        // both Send and Greyed hidden. A word that is none of the three asks for a row with all of
        // them hidden.
        if ((shown && shown->IsActiveInHierarchy()) != (line.Text(1) == button))
            Fail("{}'s {} is {}", line.Text(0), button, shown && shown->IsActiveInHierarchy() ? "shown" : "hidden");
    }
}

SCENARIO_COMMAND("vip-level-up") {
    if (!scenario.Get<VipExperienceService>().TryShowVipLevelUp(false))
        Fail("no VIP level is due");
}

SCENARIO_COMMAND("social-event TARGET NEWFRIENDS") {
    // An event that began an hour ago, which so many friends have joined through its invitations.
    Library& library = scenario.Get<Library>();
    const DateTime now = ServerTime::Now();
    *library.Get<SocialEventData>() = {.EventStartTime = now.AddHours(-1),
                                       .Identifier = 1,
                                       .FriendCount = static_cast<int>(line.Integer(0)),
                                       .Rewards = {PlayerCurrency::Coins(1'000'000), PlayerCurrency::Energy(3)}};
    *library.Get<InviteFriendsRewardData>() = {.FirstBonusRewardClaimed = true, .SecondBonusRewardClaimed = true};
    for (int index = 0; index < line.Integer(1); ++index) {
        // Ids count from one, so NEWFRIENDS 2 adds SE00000001 and SE00000002. Entries are
        // appended, and a second run adds the same ids again.
        auto connection = std::make_shared<FriendConnection>(Format("SE{:08}", index + 1), "Friend");
        connection->InviteType = UserInviteType::EventInvite;
        connection->AddedAt = now.AddMinutes(-10);
        library.Get<FriendConnections>()->Connections.push_back(connection);
    }
}
