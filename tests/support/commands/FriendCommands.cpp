/*
 * Arranges friends and friend requests on the test server and checks how the game's lists show
 * them. People are given by name: the server turns a name into a user id, and the rows on the
 * screen are matched by the name they carry. Requests and friends have separate kinds of row, so
 * each check or tap first picks the kind it searches. Rows that are hidden or have no state yet
 * are passed over.
 */
#include "data/records/UserData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "social/friends/invites/InviteConfirmPopupController.h"
#include "social/friends/window/MyFriendsWindow.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

// The friends of the first player among the server's scripted people.

namespace {

/// The code as the game shows it: AB-123-45678.
std::string Dashed(std::string code) {
    // The later dash goes in first, so that it does not shift the place of the earlier one:
    // AB12345678 becomes AB123-45678, then AB-123-45678. A code of three to five characters gets
    // only the dash after the second.
    if (code.size() > 5)
        code.insert(5, "-");
    if (code.size() > 2)
        code.insert(2, "-");
    return code;
}

} // namespace

SCENARIO_COMMAND("world-newcomer NAME [ID]") {
    scenario.Device().Server().Newcomer(line.Text(0), line.Count() > 1 ? line.Text(1) : "");
}

SCENARIO_COMMAND("world-first-person NAME") {
    scenario.Device().Server().NameFirstPerson(line.Text(0));
}

SCENARIO_COMMAND("type-code NAME") {
    // Hands over to the `type` command, as if the scenario had held that line with the dashed
    // code.
    scenario.Run(Format("type \"{}\"", Dashed(scenario.Device().Server().UserIdOf(line.Text(0)))));
}

SCENARIO_COMMAND("friend-asks NAME") {
    TestServer& server = scenario.Device().Server();
    server.AskFirstPlayer(server.UserIdOf(line.Text(0)));
}

SCENARIO_COMMAND("open-invite-confirm NAME") {
    const std::string id = scenario.Device().Server().UserIdOf(line.Text(0));
    scenario.Get<UiOrchestrator>().Open<InviteConfirmPopupController>(
        AddFriendClickEventData{std::make_shared<UserData>(id, line.Text(0)), {0, 0}});
    scenario.Seconds(0.4f);
}

SCENARIO_COMMAND("expect-friend-row NAME POSITION [LEVEL]") {
    const int position = static_cast<int>(line.Integer(1));
    // Position 0 stands for a request that has not become a friend yet. One visible row with the
    // name is enough, and a level on the line is not looked at.
    if (position == 0) {
        for (const FriendRequestEntryView* row : scenario.Root().GetComponentsInChildren<FriendRequestEntryView>()) {
            const auto& state = row->State;
            if (row->Object().IsActiveInHierarchy() && state && state->User && state->User->GetName() == line.Text(0))
                return;
        }
        Fail("no row shows the request of {}", line.Text(0));
    }
    for (const FriendEntry* row : scenario.Root().GetComponentsInChildren<FriendEntry>()) {
        const auto& state = row->State;
        if (!row->Object().IsActiveInHierarchy() || !state || !state->User || state->User->GetName() != line.Text(0))
            continue;
        if (state->Position != position)
            Fail("{} stands at {}", line.Text(0), state->Position);
        // The level is compared only when the line gives one.
        if (line.Count() > 2 && state->PlayerLevel != line.Integer(2))
            Fail("{} is at level {}", line.Text(0), state->PlayerLevel);
        const SceneObject* medalObject = row->Object().FindDeep("Medal");
        const bool medal = medalObject && medalObject->IsActiveInHierarchy();
        // The medal must be there for positions 1 to 3 and absent for others, so a medal at
        // position 4 fails as surely as a missing one at 2.
        if (medal != (position >= 1 && position <= 3))
            Fail("{}'s medal is {}", line.Text(0), medal ? "shown" : "hidden");
        static constexpr const char* Medals[] = {"medal_gold", "medal_silver", "medal_bronze"};
        const Image* image = medal ? medalObject->GetComponent<Image>() : nullptr;
        // The index stays within the three names because the check above lets a shown medal
        // through only at positions 1 to 3. Position 2 wants the silver one.
        if (medal && (!image || !image->GetSprite() || image->GetSprite()->Name != Medals[position - 1]))
            Fail("{}'s medal is {}", line.Text(0),
                 image && image->GetSprite() ? image->GetSprite()->Name : std::string("without a picture"));
        // The nearest title above the row is the friends'.
        for (const FriendEntryViewGroup* list : scenario.Root().GetComponentsInChildren<FriendEntryViewGroup>()) {
            const auto& rows = list->States;
            // The entry is sought by its user, not by its name, in the list's data rather than
            // among the rows on the screen.
            const auto own =
                std::ranges::find_if(rows, [&](const auto& entry) { return entry && entry->User == state->User; });
            // A list that does not hold this friend has no say about the title.
            if (own == rows.end())
                continue;
            // The search starts at the entry just before the friend's own and goes up to the top,
            // stopping at the first title of either kind. In a list of friends' title, A,
            // requests' title, B, the search from B stops at the requests' title and fails, while
            // A passes.
            const auto title = std::find_if(std::make_reverse_iterator(own), rows.rend(), [](const auto& entry) {
                return entry && (entry->FriendTitle || entry->RequestTitle);
            });
            if (title == rows.rend() || !(*title)->FriendTitle)
                Fail("{} does not stand under the friends' title", line.Text(0));
        }
        return;
    }
    Fail("no row shows the friend {}", line.Text(0));
}

SCENARIO_COMMAND("tap-friend NAME BUTTON [TIMES]") {
    const SceneObject* button = nullptr;
    for (const FriendRequestEntryView* row : scenario.Root().GetComponentsInChildren<FriendRequestEntryView>()) {
        const auto& state = row->State;
        // Only request rows are searched, so the buttons of a friend's row cannot be reached this
        // way. If several rows match, the last one decides.
        if (row->Object().IsActiveInHierarchy() && state && state->User && state->User->GetName() == line.Text(0))
            button = row->Object().FindDeep(line.Text(1));
    }
    if (!button || !button->IsActiveInHierarchy())
        Fail("{}'s request shows no {}", line.Text(0), line.Text(1));
    // More taps land on the same spot a tenth of a second apart, as a double click does.
    const Vec2 spot = button->WorldRect().Center();
    for (int tap = 0; tap < (line.Count() > 2 ? line.Integer(2) : 1); ++tap) {
        // The pause stands between taps, not before the first: three taps take two pauses. The
        // spot was worked out once beforehand, so later taps do not follow a row that moves.
        if (tap > 0)
            scenario.Seconds(0.1f);
        scenario.Tap(spot);
    }
    scenario.Seconds(0.3f);
}
