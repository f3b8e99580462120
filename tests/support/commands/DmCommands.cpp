/*
 * Gives and counts supplies in the loaded profile, and arranges the player's team for tests of
 * messages. The supply commands touch the game's own data, while the team commands work on the
 * test server's backend. The two sides are joined by the user id, which is read from the game and
 * looked up on the server, so the game must know its player first.
 */
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/profile/MeUserData.h"
#include "data/records/UserData.h"
#include "server/Backend.h"
#include "server/Users.h"
#include "server/world/World.h"
#include "social/teams/dm/DmInventory.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

// Direct messages, and the supplies that they can give away.

namespace {

// Fails the command when nothing is loaded, so the callers can pass the result on unchecked.
ProfileData& Profile(TestRig& scenario) {
    const auto profile = scenario.Get<Library>().Get<ProfileData>();
    if (!profile)
        Fail("no profile is loaded");
    return *profile;
}

} // namespace

SCENARIO_COMMAND("give-supply ID AMOUNT") {
    DmInventory::AddSupply(Profile(scenario), static_cast<int>(line.Integer(0)), static_cast<int>(line.Integer(1)));
}

SCENARIO_COMMAND("expect-supply ID AMOUNT") {
    if (const int held = DmInventory::SupplyAmount(Profile(scenario), static_cast<int>(line.Integer(0)));
        held != line.Integer(1))
        Fail("the player holds {} of that supply", held);
}

SCENARIO_COMMAND("own-team") {
    scenario.Device().Server().Change([&](server::Backend& backend) {
        const std::string me = scenario.Get<Library>().Get<MeUserData>()->UserId();
        // The team is looked up from the player's id, so the player must already be in one.
        server::World::SetRole(backend, server::World::TeamOf(backend, me), me, server::World::Role::Owner,
                               server::World::StatusChange::OwnerRightsGranted);
    });
    // The role changes on the server, so the game is given a second to run after it.
    scenario.Seconds(1);
}

SCENARIO_COMMAND("open-for-mate WINDOW") {
    const auto window = ParseEnum<UiBlueprintType>(line.Text(0));
    if (!window)
        Fail("there is no such kind of window");
    server::Backend& backend = scenario.Device().Server().Backend();
    const std::string me = scenario.Get<Library>().Get<MeUserData>()->UserId();
    const std::vector<std::string> mates =
        server::World::ScriptedMembers(backend, server::World::TeamOf(backend, me), me);
    // The first mate is used below, which needs a list that is not empty.
    if (mates.empty())
        Fail("the player has no scripted mate");
    const std::string name = server::Users::Record(backend, mates.front())["Name"].TryString();
    // The window is opened by its kind with a user as its data, so the command suits only kinds
    // that take one.
    scenario.Get<UiOrchestrator>().Open(*window, std::make_shared<UserData>(mates.front(), name));
    scenario.Seconds(1);
}
