#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/profile/BoardGameEventCache.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/json/Json.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/BoardGameRecords.h"
#include "game/boardgame/popups/BoardGamePopupArguments.h"
#include "game/boardgame/popups/BoardGamePopups.h"
#include "game/boardgame/scene/BoardSceneViewData.h"
#include "game/boardgame/window/BoardGameController.h"
#include "tests/support/Scenario.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

// The board game's popups that a landing opens with what it won, opened here on what the line says.

SCENARIO_COMMAND("open-board-large-prize AMOUNT") {
    scenario.Get<UiOrchestrator>().Open<BoardLargePrizeController>(
        std::make_shared<BoardLargePrizeInfo>(BoardLargePrizeInfo{.PrizeAmount = line.Integer(0)}));
    scenario.Seconds(0.5f);
}

SCENARIO_COMMAND("open-board-chest CURRENCY AMOUNT ...") {
    auto chest = std::make_shared<BoardChestClaimData>();
    for (size_t i = 0; i + 1 < line.Count(); i += 2) {
        const auto type = ParseEnum<CurrencyType>(line.Text(i));
        if (!type)
            Fail("there is no such currency");
        chest->Rewards.push_back({*type, line.Integer(i + 1)});
    }
    scenario.Get<UiOrchestrator>().Open<BoardChestClaimController>(chest);
    scenario.Seconds(0.5f);
}

SCENARIO_COMMAND("open-board-reward LEVEL") {
    scenario.Get<UiOrchestrator>().Open<BoardGameRewardController>(
        BoardGameRewardParameters{.Level = static_cast<int>(line.Integer(0))});
    scenario.Seconds(0.5f);
}

// A chest on a tile of the open board, as its event would place it: it shows up, counts down and opens its bubble.
SCENARIO_COMMAND("board-chest TILE SECONDS BET CURRENCY AMOUNT ...") {
    const BoardPieces& tiles = scenario.Get<BoardGameEventService>().GetBoardPieces();
    const auto index = static_cast<size_t>(line.Integer(0));
    if (index >= tiles.size())
        Fail("the board has no such tile");
    auto bubble = std::make_shared<BoardChestInfoViewData>();
    bubble->BetValue = static_cast<int>(line.Integer(2));
    for (size_t i = 3; i + 1 < line.Count(); i += 2) {
        const auto type = ParseEnum<CurrencyType>(line.Text(i));
        if (!type)
            Fail("there is no such currency");
        bubble->Rewards.push_back({.Currency = {*type, line.Integer(i + 1)}});
    }
    BoardPieceViewData& tile = *tiles[index];
    tile.ItemId = 1;
    tile.ImageId = 1;
    tile.ItemType = BoardTileItemType::Chest;
    tile.ChestEndTime = ServerTime::Now().AddSeconds(static_cast<double>(line.Integer(1)));
    tile.ChestInfoView = std::move(bubble);
    tile.AnimationType = BoardPieceAnimation::Appear;
    tile.Dirtied.Invoke();
}

namespace {

BoardGameEventCache& BoardCache(Scenario& scenario) {
    BoardGameEventCache* cache = scenario.Get<BoardGameEventService>().Cache();
    if (!cache)
        Fail("the board game keeps no progress");
    return *cache;
}

BoardGameState PhaseNamed(const std::string& name) {
    const auto phase = ParseEnum<BoardGameState>(name);
    if (!phase)
        Fail("there is no phase {}", name);
    return *phase;
}

/// The tiles that the token reached since `watch-board-steps`, in order, with the moment each showed its coins.
struct BoardSteps : Owner {
    struct Step {
        int Tile = 0;
        double At = 0;
    };
    std::vector<Step> Steps;
};

} // namespace

// The debug panel's forced roll: the next roll is this total, whatever the board's table says.
SCENARIO_COMMAND("board-next-roll TOTAL") {
    scenario.Get<BoardGameEventService>().FakeRoll = static_cast<int>(line.Integer(0));
}

// The debug panel's jump on the open board: as if so many rolls had been made, the table followed to that roll.
SCENARIO_COMMAND("board-total-rolls TOTAL INDEX") {
    scenario.Get<BoardGameEventService>().SetTotalRolls(static_cast<int>(line.Integer(0)),
                                                        static_cast<int>(line.Integer(1)));
    scenario.Frames();
}

// As the debug panel's jump would put it: the current board is so many rolls from its end, the rolls made on it
// counted so, wherever its token stands. With no progress of the board game, as between its occurrences, there is no
// board to jump on, and nothing changes.
SCENARIO_COMMAND("board-rolls-left ROLLS") {
    BoardGameEventService& service = scenario.Get<BoardGameEventService>();
    BoardGameEventCache* cache = service.Cache();
    if (!cache)
        return;
    const auto rolls = static_cast<int>(service.GetSpecificBoardRollData(cache->Level).size());
    const int made = std::max(0, rolls - static_cast<int>(line.Integer(0)));
    cache->TotalRolls = std::max(cache->TotalRolls, cache->LastBoardCompletedTotalRolls + made);
}

// The debug panel's jump to a board: the player stands at its start, as a completed board leaves the next.
SCENARIO_COMMAND("board-level LEVEL") {
    scenario.Get<BoardGameEventService>().SetLocation(static_cast<int>(line.Integer(0)));
}

SCENARIO_COMMAND("expect-board-level LEVEL") {
    const BoardGameEventCache* cache = scenario.Get<BoardGameEventService>().Cache();
    if (!cache || cache->Level != line.Integer(0))
        Fail("the player is on board {}", cache ? cache->Level : 0);
}

// Rewrites the first rolls of the current board's table, before the board loads: each a total, what it brings
// (`BoardTileItemType`) and which of those.
SCENARIO_COMMAND("board-rolls TOTAL ITEM ID ...") {
    if (line.Count() % 3 != 0)
        Fail("usage: board-rolls TOTAL ITEM ID ...");
    const int board = BoardCache(scenario).Level;
    for (size_t i = 0; i < line.Count(); i += 3) {
        const BoardSpinDataGetter key{board, static_cast<int>(i / 3)};
        const auto row = scenario.Get<Library>().Get<BoardGameSpinData, BoardSpinDataGetter>(key);
        const auto item = ParseEnum<BoardTileItemType>(line.Text(i + 1));
        if (!row)
            Fail("board {} has no roll {}", board, key.RollId);
        if (!item)
            Fail("there is no item {}", line.Text(i + 1));
        row->Roll = static_cast<int>(line.Integer(i));
        row->ItemType = *item;
        row->ItemId = static_cast<int>(line.Integer(i + 2));
    }
}

// Before the board loads: the current board is the model of that name in Blueprints/BoardGame, as the
// configuration would name it for the player's board; the other boards keep theirs.
SCENARIO_COMMAND("board-model NAME") {
    ConfigManifestService& manifest = scenario.Get<ConfigManifestService>();
    manifest.BoardLevelNames = [shipped = manifest.BoardLevelNames, board = BoardCache(scenario).Level,
                                name = line.Text(0)](int level, bool alt) -> std::optional<StringHash> {
        if (level == board)
            return StringHash(name);
        return shipped ? shipped(level, alt) : std::nullopt;
    };
}

// How many tiles the open board has.
SCENARIO_COMMAND("expect-board-tiles COUNT") {
    if (const size_t count = scenario.Get<BoardGameEventService>().GetBoardPieces().size();
        count != static_cast<size_t>(line.Integer(0)))
        Fail("the board has {} tiles", count);
}

// What lies on a tile of the open board (its id, the home is 1), as the scene shows it: `None`, or an item and its id.
SCENARIO_COMMAND("expect-board-tile TILE ITEM [ID]") {
    const BoardPieces& tiles = scenario.Get<BoardGameEventService>().GetBoardPieces();
    const auto id = line.Integer(0);
    if (id < 1 || id > static_cast<int64_t>(tiles.size()))
        Fail("the board has no tile {}", id);
    const auto item = ParseEnum<BoardTileItemType>(line.Text(1));
    if (!item)
        Fail("there is no item {}", line.Text(1));
    const BoardPieceViewData& tile = *tiles[static_cast<size_t>(id - 1)];
    const bool empty = tile.ItemId <= 0 || tile.ItemType == BoardTileItemType::None;
    const bool holds = *item == BoardTileItemType::None
                           ? empty
                           : !empty && tile.ItemType == *item && (line.Count() < 3 || tile.ItemId == line.Integer(2));
    if (!holds)
        Fail("tile {} holds {}", id,
             empty ? std::string("nothing") : Format("{} {}", ToString(tile.ItemType), tile.ItemId));
}

// The tile where the token stands (its id, the home is 1).
SCENARIO_COMMAND("expect-board-token TILE") {
    if (const int tile = BoardCache(scenario).PlayerCurrentIndex + 1; tile != line.Integer(0))
        Fail("the token stands on tile {}", tile);
}

// Where the open board's layout puts the items of its next rolls, by tile id (the home is 1).
SCENARIO_COMMAND("expect-board-items TILE ...") {
    const auto& placements = scenario.Get<BoardGameEventService>().GetPlacementDatas();
    std::string found;
    for (const BoardItemPlacementData& placement : placements)
        found += Format(" {}", placement.TileId);
    for (size_t i = 0; i < line.Count(); ++i)
        if (i >= placements.size() || placements[i].TileId != line.Integer(i))
            Fail("the items lie on tiles{}", found.empty() ? " none" : found);
}

SCENARIO_COMMAND("expect-board-phase PHASE") {
    if (const BoardGameState phase = scenario.Get<BoardGameEventService>().CurrentBoardState();
        phase != PhaseNamed(line.Text(0)))
        Fail("the roll is in {}", ToString(phase));
}

SCENARIO_COMMAND("wait-board-phase PHASE [SECONDS]") {
    const BoardGameState wanted = PhaseNamed(line.Text(0));
    scenario.Await([&] { return scenario.Get<BoardGameEventService>().CurrentBoardState() == wanted; },
                   "the roll never reached that phase", line.Decimal(1, Scenario::DefaultTimeout));
}

// Whether the board rolls by itself, as a hold on the roll button makes it.
SCENARIO_COMMAND("expect-board-auto on|off") {
    const bool wanted = line.Text(0) == "on";
    if (!wanted && line.Text(0) != "off")
        Fail("usage: expect-board-auto on|off");
    if (scenario.Get<BoardGameController>().AutoSpin() != wanted)
        Fail("the board's automatic roll is {}", wanted ? "off" : "on");
}

// How often the player has run out of rolls on the board game, as its progress keeps it.
SCENARIO_COMMAND("expect-board-out-of-rolls COUNT") {
    if (const int times = BoardCache(scenario).TotalOutOfRollsTimes; times != line.Integer(0))
        Fail("the player ran out of rolls {} time(s)", times);
}

// From now on notes each tile of the open board that the token reaches, as it shows the coins that passing gave.
SCENARIO_COMMAND("watch-board-steps") {
    BoardSteps& watch = scenario.State<BoardSteps>();
    watch.Steps.clear();
    const BoardPieces& tiles = scenario.Get<BoardGameEventService>().GetBoardPieces();
    if (tiles.empty())
        Fail("no board is loaded");
    for (size_t index = 0; index < tiles.size(); ++index) {
        BoardPieceViewData* tile = tiles[index].get();
        tile->UpdateState.Remove(&watch);
        tile->UpdateState.Add(&watch, [&watch, tile, index] {
            if (tile->PassingReward > 0 &&
                std::ranges::find(watch.Steps, static_cast<int>(index), &BoardSteps::Step::Tile) == watch.Steps.end())
                watch.Steps.push_back({static_cast<int>(index), Time::Now()});
        });
    }
}

// The token's steps since `watch-board-steps`, each named by the tiles that were still to go when it was made,
// counted back from the tile where it stands now, and one each SECONDS (within two frames).
SCENARIO_COMMAND("expect-board-steps SECONDS LEFT ...") {
    const auto& steps = scenario.State<BoardSteps>().Steps;
    const int count = static_cast<int>(scenario.Get<BoardGameEventService>().GetBoardPieces().size());
    const int at = BoardCache(scenario).PlayerCurrentIndex;
    std::string seen;
    for (const BoardSteps::Step& step : steps)
        seen += Format(" {} at {:.2f} s;", ((at - step.Tile) % count + count) % count, step.At);
    if (steps.size() < line.Count() - 1)
        Fail("the token made the steps{}", seen.empty() ? " none" : seen);
    for (size_t i = 1; i < line.Count(); ++i) {
        const BoardSteps::Step& step = steps[i - 1];
        if (((at - step.Tile) % count + count) % count != line.Integer(i))
            Fail("the token made the steps{}", seen);
        if (i > 1 && std::abs(step.At - steps[i - 2].At - line.Decimal(0)) > 2.5 / 60)
            Fail("the token made the steps{}", seen);
    }
}

// Waits until that board has loaded, as its telemetry reports it.
SCENARIO_COMMAND("wait-board-loaded BOARD [SECONDS]") {
    scenario.Await(
        [&] {
            return std::ranges::any_of(scenario.Events("board-game-loaded"), [&](const Json& loaded) {
                return loaded["MapLoaded"].AsInt() == line.Integer(0);
            });
        },
        "that board never loaded", line.Decimal(1, Scenario::DefaultTimeout));
}
