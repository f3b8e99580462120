#include "data/GameStats.h"
#include "data/Library.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "engine/di/SignalBus.h"
#include "game/engagement/banners/NotificationPopupController.h"
#include "game/engagement/missions/DailyMissionsCache.h"
#include "server/Backend.h"
#include "server/features/Push.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestServer.h"

// Reminders, push messages, daily missions and the banners that nothing in the game starts by itself.

SCENARIO_COMMAND("server-push TITLE TEXT") {
    scenario.Device().Server().Change(
        [&](server::Backend& backend) { server::Push::SendToAll(backend, line.Text(0), line.Text(1)); });
}

SCENARIO_COMMAND("advance-mission SPOT AMOUNT") {
    const auto cache = scenario.Get<Library>().Get<DailyMissionsCache>();
    for (const auto& mission : cache->InProgress) {
        if (mission->Spot == static_cast<int>(line.Integer(0)) && mission->Started && !mission->Finished) {
            scenario.Get<SignalBus>().Fire(IncrementAchievementSignal{mission->MissionType, line.Integer(1)});
            break;
        }
    }
    scenario.Frames();
}

// The game shows a mission's banner only to a player of more than five spins, and nothing starts its chain.
SCENARIO_COMMAND("show-mission-banner") {
    scenario.Get<Library>().Get<GameStats>()->TotalSpins = NotificationPopupController::NOTIFICATION_UNLOCK_SPINS + 1;
    scenario.Get<NotificationPopupController>().CheckAdditionalDailyMissions();
    scenario.Frames();
}
