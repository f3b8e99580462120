/*
 * Fills, counts and claims the queue of won chests, and opens the chest and puzzle windows with
 * contents given on the line. The queue commands work on the list in the profile's cache, so the
 * cache must be loaded. The commands that open a window let half a second pass before the next
 * line runs.
 */
#include "data/Library.h"
#include "data/profile/UnclaimedChestCache.h"
#include "economy/IChests.h"
#include "game/collectibles/chests/Chest.h"
#include "game/collectibles/chests/found/ChestFoundController.h"
#include "game/collectibles/popups/PuzzlePopupControllers.h"
#include "tests/support/Scenario.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

ChestType ChestNamed(const ScenarioLine& line, size_t index) {
    const auto type = ParseEnum<ChestType>(line.Text(index));
    if (!type)
        Fail("there is no such chest");
    return *type;
}

} // namespace

SCENARIO_COMMAND("queue-chest TYPE ...") {
    auto& queue = scenario.Get<Library>().Get<UnclaimedChestCache>()->Chests;
    // Names are read one by one, so an unknown one fails the command after those before it have
    // joined the queue.
    for (size_t i = 0; i < line.Count(); ++i)
        queue.push_back(ChestNamed(line, i));
}

SCENARIO_COMMAND("expect-queued-chests COUNT") {
    if (const auto count = scenario.Get<Library>().Get<UnclaimedChestCache>()->Chests.size();
        count != static_cast<size_t>(line.Integer(0)))
        Fail("{} chests wait", count);
}

SCENARIO_COMMAND("open-chest-found TYPE [TYPE AMOUNT ...]") {
    const ChestType type = ChestNamed(line, 0);
    // A type alone is handed over as it is. With rewards a whole chest is built here and passed
    // instead.
    if (line.Count() == 1) {
        scenario.Get<UiOrchestrator>().Open<ChestFoundController>(type);
    } else {
        Chest chest{type};
        // Rewards and amounts come in pairs after the type: with five words, the pairs start at 1
        // and 3.
        for (size_t i = 1; i + 1 < line.Count(); i += 2) {
            const auto reward = ParseEnum<RewardType>(line.Text(i));
            if (!reward)
                Fail("there is no such reward");
            chest.Items.push_back({*reward, static_cast<int>(line.Integer(i + 1))});
        }
        scenario.Get<UiOrchestrator>().Open<ChestFoundController>(chest);
    }
    scenario.Seconds(0.5f);
}

SCENARIO_COMMAND("open-puzzle-claim FROM MAP PIECE ...") {
    PuzzleReceiveData received{.GiftFromId = "", .GiftFromName = line.Text(0)};
    for (size_t i = 1; i + 1 < line.Count(); i += 2)
        received.Pieces.push_back({static_cast<int>(line.Integer(i)), static_cast<int>(line.Integer(i + 1))});
    scenario.Get<UiOrchestrator>().Open<PuzzleClaimController>(received);
    scenario.Seconds(0.5f);
}

SCENARIO_COMMAND("claim-queued-chest") {
    // The answer of the call is the test: false is taken to mean that the queue had nothing to
    // show.
    if (!scenario.Get<IChests>().ShowUnclaimedChests())
        Fail("no won chest waits");
    scenario.Frames();
}
