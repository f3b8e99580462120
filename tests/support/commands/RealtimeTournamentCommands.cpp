#include "competition/realtime/RealtimeTournamentService.h"
#include "competition/realtime/window/RealtimeTournamentWindows.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "engine/di/Container.h"
#include "server/Backend.h"
#include "shell/history/PopupHistoryService.h"
#include "shell/sidepanel/SidePanelController.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

// The realtime tournament, which stays off as shipped.

namespace {

RealtimeTournamentData& RunningRealtimeTournament(Scenario& scenario) {
    RealtimeTournamentData* active = scenario.Get<RealtimeTournamentService>().GetActiveTournament();
    if (!active)
        Fail("no realtime tournament runs");
    return *active;
}

/// The newest saved tournament, running or ended.
RealtimeTournamentData& NewestRealtimeTournament(Scenario& scenario) {
    const auto cache = scenario.Get<Library>().Get<TournamentCacheData>();
    if (!cache || cache->RealtimeTournaments.empty())
        Fail("the player has no realtime tournament");
    return cache->RealtimeTournaments.back();
}

} // namespace

/// Before `start`: the server unlocks realtime tournaments at 0 spins, and the game reports its points, as a
/// player's build does.
SCENARIO_COMMAND("realtime-tournaments on") {
    Json& config = scenario.Device().Server().Handout("DynamicConfig");
    Json unlocks = config["EventUnlockConfig"];
    unlocks.Add(Json::Object({{"Type", RealtimeTournamentService::UnlockKey}, {"Spins", 0}}));
    config.Set("EventUnlockConfig", unlocks);
    auto previous = scenario.Options.Overrides;
    scenario.Options.Overrides = [previous](Container& project) {
        if (previous)
            previous(project);
        project.BindInstance(std::make_shared<RealtimeTournamentBuild>(RealtimeTournamentBuild{false}));
    };
}

/// The running tournament is unlocked with these points, against a field of scripted participants who hold 10, 20,
/// ... points and score no more; then its standings are fetched.
SCENARIO_COMMAND("realtime-standings POINTS") {
    auto& service = scenario.Get<RealtimeTournamentService>();
    RealtimeTournamentData& tournament = RunningRealtimeTournament(scenario);
    tournament.Unlocked = true;
    service.UpdateTournamentOpponents(tournament, TournamentOpponentUpdateType::Normal);
    scenario.Seconds(1);
    scenario.Device().Server().Change([](server::Backend& backend) {
        int64_t points = 0;
        for (const Json& row : backend.Store.Query("SELECT user_id FROM rtt_participants ORDER BY user_id"))
            backend.Store.Query("UPDATE rtt_participants SET start_points = ?, points_per_hour = 0 WHERE user_id = ?",
                                {points += 10, row["user_id"]});
    });
    RealtimeTournamentData& unlocked = RunningRealtimeTournament(scenario);
    unlocked.Points = line.Integer(0);
    service.UpdateTournamentOpponents(unlocked, TournamentOpponentUpdateType::Normal);
    scenario.Seconds(1);
}

/// The next-tier bubble beside the realtime badge may show: its popup-history entry says so, as nothing in the game
/// does on its own. The side panel shows it at its next refresh.
SCENARIO_COMMAND("realtime-tier-bubble") {
    const PopupHistoryTarget target =
        PopupHistoryTarget::RealtimeTournamentTierInfo(RunningRealtimeTournament(scenario).Identifier);
    auto& history = scenario.Get<PopupHistoryService>();
    history.GetOrCreate(target);
    history.ChangeShowInfo(target, PopupShowInfo::Show);
    scenario.Get<SidePanelController>().UpdateAllStates();
}

/// Moves the server's clock past the end of the running realtime tournament, brings the game back after it, and
/// lets the popup check take its step.
SCENARIO_COMMAND("end-realtime-tournament") {
    const RealtimeTournamentData& tournament = RunningRealtimeTournament(scenario);
    const int64_t left = tournament.ValidUntil - ServerTime::Now().ToUnixTimestamp();
    scenario.Device().Server().MoveClock(TimeSpan::FromSeconds(static_cast<double>(left + 10)));
    scenario.Away(20);
    if (!scenario.Get<UiOrchestrator>().IsControllerOpen(UiBlueprintType::RealtimeTournamentClaim)) {
        AutospinCondition condition{};
        scenario.Get<RealtimeTournamentService>().TryShowRealTimeTournamentFlow(condition);
    }
    scenario.Seconds(0.4f);
}

/// A window of the player's newest realtime tournament, opened with its saved state.
SCENARIO_COMMAND("open-realtime-tournament WINDOW") {
    const RealtimeTournamentData tournament = NewestRealtimeTournament(scenario);
    auto& orchestrator = scenario.Get<UiOrchestrator>();
    const std::string window = line.Text(0);
    if (window == "RealtimeTournament")
        orchestrator.Open<RealtimeTournamentController>(tournament);
    else if (window == "RealtimeTournamentReached")
        orchestrator.Open<RealtimeTournamentController>(true);
    else if (window == "RealtimeTournamentClaim")
        orchestrator.Open<RealtimeTournamentClaimController>(tournament);
    else
        Fail("a realtime tournament has no window {}", window);
    scenario.Seconds(0.4f);
}
