#include "competition/tournament/TournamentConfigService.h"
#include "competition/tournament/TournamentData.h"
#include "competition/tournament/TournamentService.h"
#include "competition/tournament/TournamentSettings.h"
#include "competition/tournament/window/TournamentBonusRewardController.h"
#include "competition/tournament/window/TournamentIncreaseAnimation.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/currency/PlayerCurrency.h"
#include "engine/base/Parse.h"
#include "server/Backend.h"
#include "server/features/TeamTournaments.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/tournament/TeamTournamentControllers.h"
#include "social/teams/tournament/TeamTournamentService.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

// The team tournaments of the server's world.

SCENARIO_COMMAND("team-tournament-score TEAM POINTS") {
    const std::string name = line.Text(0);
    const int64_t points = line.Integer(1);
    scenario.Device().Server().Change([&](server::Backend& backend) {
        const Json team = backend.Store.QueryOne("SELECT team_id FROM teams WHERE name = ?", {name});
        if (team.IsNull())
            Fail("the world has no team {}", name);
        if (!server::TeamTournaments::Score(backend, team["team_id"].TryLong(), points))
            Fail("no team tournament runs");
    });
}

/// The player claimed a team tournament of last week a moment ago, while the newest one runs: the claimed one's badge
/// shows for a while beside the running one's.
SCENARIO_COMMAND("team-tournament-just-claimed") {
    const auto cache = scenario.Get<Library>().Get<TeamCacheData>();
    if (!cache || cache->Tournaments.empty())
        Fail("the player has no team tournament");
    constexpr int64_t Week = 7 * 24 * 60 * 60;
    TeamTournamentData claimed = cache->Tournaments.back();
    claimed.Id -= 1;
    claimed.ValidFrom -= Week;
    claimed.ValidUntil -= Week;
    claimed.Activated = claimed.Claimed = claimed.SeenLeaderboard = true;
    claimed.AfterClaimBadgeTime = ServerTime::Now().ToUnixTimestamp() + 60;
    cache->Tournaments.insert(cache->Tournaments.begin(), claimed);
}

/// The standings, the claim or the hype popup of the player's newest team tournament.
SCENARIO_COMMAND("open-team-tournament WINDOW") {
    const auto cache = scenario.Get<Library>().Get<TeamCacheData>();
    if (!cache || cache->Tournaments.empty())
        Fail("the player has no team tournament");
    const TeamTournamentData tournament = cache->Tournaments.back();
    auto& orchestrator = scenario.Get<UiOrchestrator>();
    const std::string window = line.Text(0);
    if (window == "TeamTournament")
        orchestrator.Open<TeamTournamentController>(tournament);
    else if (window == "TeamTournamentClaim")
        orchestrator.Open<TeamTournamentClaimController>(tournament);
    else if (window == "TeamTournamentHype")
        orchestrator.Open<TeamTournamentHypeController>(tournament);
    else
        Fail("a team tournament has no window {}", window);
    scenario.Seconds(0.4f);
}

// The classic tournament.

/// The running classic tournament's entry items and points.
SCENARIO_COMMAND("expect-tournament ENTRY_ITEMS POINTS") {
    const TournamentProgress* active = scenario.Get<TournamentService>().GetActiveTournament();
    if (!active)
        Fail("no classic tournament runs");
    if (active->MagicItems != line.Integer(0) || active->Points != line.Integer(1))
        Fail("the tournament has {} entry items and {} points", active->MagicItems, active->Points);
}

/// The player has entered the running classic tournament and earned these bonus points, whose gifts are not paid yet.
SCENARIO_COMMAND("tournament-bonus-points POINTS") {
    auto& tournaments = scenario.Get<TournamentService>();
    TournamentProgress* active = tournaments.GetActiveTournament();
    if (!active)
        Fail("no classic tournament runs");
    active->MagicItems = tournaments.GetTournamentUnlockAmount(active->RewardModuleId);
    active->Unlocked = true;
    active->BonusPoints = line.Integer(0);
}

/// The player has entered the running classic tournament, has spent ENERGY on it and stands at RANK of its standings:
/// the opponents a hundred points apart from 9,900 down, the player between two of them. With "no-dropping" the count
/// at its end leaves that rank as it is, as when the player looked in during its last minutes.
SCENARIO_COMMAND("tournament-standing RANK ENERGY [no-dropping]") {
    auto& tournaments = scenario.Get<TournamentService>();
    TournamentProgress* active = tournaments.GetActiveTournament();
    if (!active)
        Fail("no classic tournament runs");
    TournamentUserListData* list = tournaments.GetTournamentUserData(active);
    const int rank = static_cast<int>(line.Integer(0));
    if (!list || !list->GetMyData() || rank < 1 || std::cmp_greater(rank, list->Users.size()))
        Fail("the tournament's standings have no rank {}", rank);
    if (line.Count() > 2 && line.Text(2) != "no-dropping")
        Fail("usage: tournament-standing RANK ENERGY [no-dropping]");
    active->MagicItems = tournaments.GetTournamentUnlockAmount(active->RewardModuleId);
    active->Unlocked = true;
    active->EnergyUsed = static_cast<int>(line.Integer(1));
    active->NoDropping = line.Count() > 2;
    active->Points = 10'000 - 100 * (rank - 1) - 50;
    int64_t points = 10'000;
    for (TournamentUserData& user : list->Users)
        if (!user.Me)
            user.Points = points -= 100;
    list->GetMyData()->Points = active->Points;
    list->UpdateRank();
    active->Rank = rank;
}

/// The player keeps a classic tournament of an earlier week, entered and not claimed, on these reward and bonus
/// lists, whose rewards the device has not fetched yet.
SCENARIO_COMMAND("saved-tournament IDENTIFIER REWARD_LIST BONUS_LIST") {
    auto& tournaments = scenario.Get<TournamentService>();
    const auto cache = scenario.Get<Library>().Get<TournamentCacheData>();
    if (!cache)
        Fail("the player has no classic tournaments");
    const int identifier = static_cast<int>(line.Integer(0));
    const int rewards = static_cast<int>(line.Integer(1));
    const int bonus = static_cast<int>(line.Integer(2));
    constexpr int64_t Week = 7 * 24 * 60 * 60;
    const int64_t ended = ServerTime::Now().ToUnixTimestamp() - 60 * 60;
    cache->InactiveTournaments.push_back({.Points = 100,
                                          .MagicItems = tournaments.GetTournamentUnlockAmount(rewards),
                                          .Unlocked = true,
                                          .TournamentEndsIn = ended,
                                          .TournamentStarted = ended - Week,
                                          .RewardModuleId = rewards,
                                          .BonusRewardModuleId = bonus,
                                          .Identifier = identifier,
                                          .Setup = 2});
    const auto fetched = scenario.Get<Library>().Get<ConfigWrapper::TournamentConfigs>();
    if (!fetched)
        return;
    auto& configs = fetched->Data;
    std::erase_if(configs.Rewards, [&](const auto& entry) {
        return entry.RewardId == TournamentConfigService::GetUniqueTournamentId(rewards, identifier);
    });
    std::erase_if(configs.BonusRewards, [&](const auto& entry) {
        return entry.RewardId == TournamentConfigService::GetUniqueTournamentId(bonus, identifier);
    });
}

/// Moves the server's clock past the end of the running classic tournament, and brings the game back after it.
SCENARIO_COMMAND("end-tournament") {
    const TournamentProgress* active = scenario.Get<TournamentService>().GetActiveTournament();
    if (!active)
        Fail("no classic tournament runs");
    const int64_t left = active->TournamentEndsIn - ServerTime::Now().ToUnixTimestamp();
    scenario.Device().Server().MoveClock(TimeSpan::FromSeconds(static_cast<double>(left + 10)));
    scenario.Away(20);
}

/// Takes the step after an action that the ended classic tournament is due, and claims it, as its claim window will.
SCENARIO_COMMAND("claim-tournament") {
    auto& tournaments = scenario.Get<TournamentService>();
    AutospinCondition condition{};
    TournamentProgress* record = nullptr;
    if (tournaments.NextTournamentStep(condition, record) != TournamentFlowStep::Claim || !record)
        Fail("no ended classic tournament waits for its claim");
    tournaments.ClaimTournament(*record);
    if (!record->Claimed)
        Fail("the claim was refused");
}

/// The gift of the classic tournament's bonus bar, as the tournament's steps bring it up over whatever is open: it
/// pays as it opens.
SCENARIO_COMMAND("open-bonus-reward CURRENCY AMOUNT") {
    const auto currency = ParseEnum<CurrencyType>(line.Text(0));
    if (!currency)
        Fail("there is no such currency");
    scenario.Get<UiOrchestrator>().Open<TournamentBonusRewardController>(
        BonusRewardData{.BonusRewards = {{*currency, line.Integer(1)}}});
    scenario.Seconds(0.5f);
}

/// Closes the classic tournament's windows that its steps open by themselves, as a player would, for scenarios about
/// other things: the bonus gifts, the standings, the locked tournament and the claim.
SCENARIO_COMMAND("close-tournament-windows") {
    const auto run = [&](std::initializer_list<const char*> lines) {
        for (const char* step : lines)
            scenario.Run(step);
    };
    run({"wait 1"});
    for (int shown = 0; shown < 8; ++shown) {
        if (scenario.IsOpen(UiBlueprintType::BonusBarReward))
            run({"tap Collect", "wait-no-window BonusBarReward"});
        else if (scenario.IsOpen(UiBlueprintType::TournamentClaim))
            run({"tap Results", "wait-no-window TournamentClaim"});
        else if (scenario.IsOpen(UiBlueprintType::Tournament))
            run({"wait 4", "tap Close", "wait 1"});
        else if (scenario.IsOpen(UiBlueprintType::TournamentLocked))
            run({"tap Close", "wait-no-window TournamentLocked"});
        else
            return;
        run({"wait 1"});
    }
}

/// Makes every classic tournament a coin tournament, which the game's own settings never do; before the badge first
/// shows, as between "launch" and "wait-loaded", it takes the coin tournament's look.
SCENARIO_COMMAND("coin-tournaments") {
    for (TournamentSettingsModule& module : scenario.Get<TournamentSettings>().Settings)
        module.DataSettings.TournamentType = TournamentType::Coin;
}

/// Plays the points-increase overlay toward the classic badge, which the game itself never does. With "keys" the
/// amount is entry items.
SCENARIO_COMMAND("play-tournament-increase AMOUNT [KIND]") {
    const TournamentProgress* active = scenario.Get<TournamentService>().GetActiveTournament();
    const SceneObject& badge = scenario.Find("TournamentBadge");
    const Vec2 target = badge.ScreenPosition();
    scenario.Get<TournamentIncreaseAnimationController>().Play(
        {.Amount = line.Integer(0),
         .TournamentLocked = line.Count() > 1 && line.Text(1) == "keys",
         .Theme = active ? active->Theme : TournamentThemeType::Regular},
        {target.X, target.Y, 0});
}
