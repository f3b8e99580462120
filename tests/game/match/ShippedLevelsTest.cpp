/*
 * Plays the levels from 1 to MAX_LEVEL in LevelSandbox, once along their known solutions and once
 * at random. The fixture builds each setup through PairtileService, with the difficulty in the
 * cache deciding the sublevel. The random player keeps its own record of tile heights and item
 * counts, fed by the signals of the game, and compares it with the state after each move. Its
 * tally of boosters is shared by all the games, so the last check can tell whether they were used
 * often enough.
 */
#include "data/Library.h"
#include "data/profile/PairtileCache.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/system/Random.h"
#include "game/match/PairtileService.h"
#include "game/match/records/PairtileRewardsData.h"
#include "game/match/rules/LevelSandbox.h"
#include "game/match/signals/RuleSignals.h"
#include "game/match/signals/SpecialSignals.h"
#include "tests/support/GameTest.h"
#include "tests/support/LevelSolutions.h"

namespace {

/// How often each booster and special has acted, so that the random player is seen to try them all.
using Uses = std::map<std::string, int>;

/// Plays at random with every booster and special, and checks the board from its geometry alone.
class RandomLevelPlayer : public Owner {
public:
    // The state is a reference into the sandbox and follows the game as it goes on. The tally
    // belongs to the caller and has to outlive this player, because the handlers below keep a
    // reference to it.
    RandomLevelPlayer(const LevelSetup& setup, uint64_t seed, Uses& uses)
        : _game(seed), _state(_game.Start(setup)), _random(seed) {
        for (int index = 0; index < _state.Board.ArrayCount; ++index)
            _heights.push_back(_state.Board.TileSize[index].SizeY);
        // Counted after the start and before any move, this is the stock against which ItemFault
        // measures what has gone.
        _expected = CountItems();
        _state.Specials = MatchSpecialCollection({{MatchSpecialType::Magnet, 1}, {MatchSpecialType::Bomb, 1}});
        // The large supply keeps the magnet and the bomb at hand throughout a game, whatever the
        // level itself would grant.
        for (SpecialEffectEntry& entry : _state.Specials.Entries)
            entry.Actives = 1000;
        // Blinds lose rows as they rise. The rows still hanging are tracked here, so that
        // CoverFault need not ask the rules what is covered.
        _game.Signals->Subscribe<HiddenObjectAffectedSignal>(this, [this](const HiddenObjectAffectedSignal& signal) {
            _heights[signal.ReduceData.Index] -= signal.ReduceData.Reduced;
        });
        // Three cards leave and one new card appears on the merge slot. The match accounts for the
        // three, and the expected count of the new item goes up by one to balance the card that
        // was made.
        _game.Signals->Subscribe<HandItemsCollapseAndMoveToMergeSignal>(
            this, [this](const HandItemsCollapseAndMoveToMergeSignal& signal) {
                ++_expected[signal.NewCard.VisualData.VisualId];
                ++_matches;
            });
        _game.Signals->Subscribe<CardsMatchSignal>(this, [this] { ++_matches; });
        _game.Signals->Subscribe<MergeItemsCollapseAndMoveToStageTargetSignal>(this, [this] { ++_matches; });

        _game.Signals->Subscribe<HandItemUndoSignal>(this, [&uses] { ++uses["undo"]; });
        _game.Signals->Subscribe<SuperUndoCardsAddedSignal>(this, [&uses] { ++uses["super undo"]; });
        _game.Signals->Subscribe<MagnifierUsedSignal>(this, [&uses] { ++uses["magnifier"]; });
        _game.Signals->Subscribe<SpecialMagnetSignal>(this, [&uses] { ++uses["magnet"]; });
        // A bomb that moved no tile adds 0, so the tally shows bombs that had an effect.
        _game.Signals->Subscribe<SpecialBombSignal>(
            this, [&uses](const SpecialBombSignal& bomb) { uses["bomb"] += !bomb.MovedTiles.empty(); });
    }

    /// The first thing that went wrong, if any did.
    std::string Play() {
        // The cap ends games that make no headway. Faults are looked for after each move, so the
        // number reported is the move that caused the fault.
        for (int move = 0; move < 2000 && !_state.Won; ++move) {
            Move();
            if (const std::string fault = ItemFault() + CoverFault(); !fault.empty())
                return Format("after move {}: {}", move, fault);
        }
        return _state.Won ? "" : "the level was never won";
    }

private:
    // One roll out of 100 picks the action, and the order of the branches matters. With a full
    // hand the super undo takes the rolls from 10 to 59, since a full hand refuses further cards.
    // A roll of 45 thus makes room when the hand is full, and taps a card otherwise.
    void Move() {
        const int roll = _random.Next(100);
        if (roll < 10) {
            _game.Boosters->DoUndo();
        } else if (roll < 13 || (_state.Hand.IsFull() && roll < 60)) {
            _game.Boosters->DoSuperUndo();
        } else if (roll < 19) {
            _game.Boosters->DoMagnifier();
        } else if (roll < 23) {
            _game.Rules->ToggleSpecial(MatchSpecialType::Magnet);
            _game.Tap(_random.Next(_state.Board.ArrayCount));
        } else if (roll < 25 && std::ranges::count(_state.Board.EntityType, BoardEntityType::Merge) == 0) {
            // The bomb is merely selected here, and a tap in a later move sets it off. On a board
            // with a merge slot, rolls 23 and 24 fall through to the stray tap below.
            _game.Rules->ToggleSpecial(MatchSpecialType::Bomb);
        } else if (roll < 30) {
            // The range reaches past both ends of the board, so the rules also have to cope with
            // indexes that name no tile.
            _game.Tap(_random.Range(-1, _state.Board.ArrayCount + 1));
        } else {
            TapSomething();
        }
    }

    /// Mostly a card that the hand wants, so that games come to an end.
    void TapSomething() {
        std::vector<std::pair<int, TileAddress>> choices;
        const auto offer = [&](TileAddress address, int item) {
            // Each copy in the hand is worth 8 and chance adds 0 to 11. A card with two copies
            // held scores 16 to 27 and beats any card with none, whereas one copy, at 8 to 19, can
            // still lose.
            choices.emplace_back(_state.Hand.CountOf(item) * 8 + _random.Next(12), address);
        };
        for (const int index : _state.MatchBoardLogicalState.GetClickableCards())
            offer(TileAddress::Board(index), _state.Board.Visuals[index]);
        for (const auto& [key, tile] : _state.ExtraBoard.ExtraTiles)
            offer(TileAddress::SuperUndo(key), tile.ItemId);
        // A board may offer nothing to tap, and the maximum of an empty list is undefined.
        if (!choices.empty())
            _game.Rules->Tap(std::ranges::max(choices).second);
    }

    // Adds up every copy still in the game: face-up cards on the board, the pool for the face-down
    // ones, the hand and the super undo tray.
    std::map<int, int> CountItems() const {
        std::map<int, int> counts;
        const PairtileBoard& board = _state.Board;
        for (int index = 0; index < board.ArrayCount; ++index) {
            const bool isCard =
                board.EntityType[index] == BoardEntityType::Card || board.EntityType[index] == BoardEntityType::Merge;
            // A fully covered card has no settled item yet. Its copy is counted through the pool
            // below, and counting it here too would count it twice.
            if (isCard && board.IsInPlay(index) && !_state.MatchBoardLogicalState.IsFullyCovered(index))
                ++counts[board.Visuals[index]];
        }
        for (const int item : _state.Generator.CardsToGive())
            ++counts[item];
        for (const TileData& card : _state.Hand.Cards)
            ++counts[card.ItemId];
        for (const auto& [key, tile] : _state.ExtraBoard.ExtraTiles)
            ++counts[tile.ItemId];
        return counts;
    }

    std::string ItemFault() {
        // The pool has to hold exactly one item for each face-down card, or a card would be turned
        // up with nothing to deal.
        if (_state.Generator.CardsToGive().size() != _state.MatchBoardLogicalState.GetInvisibleCards().size())
            return "the pool does not fit the face-down cards";
        // Not const, because indexing an item whose copies are all gone adds it with a count of 0.
        std::map<int, int> counts = CountItems();
        int gone = 0;
        for (const auto [item, expected] : _expected) {
            // Cards leave in threes. Of 9 expected copies, 6 left is right, while 7 left means
            // that two cards vanished without a match.
            if (counts[item] > expected || (expected - counts[item]) % 3 != 0)
                return Format("{} of {} copies of item {} are left", counts[item], expected, item);
            gone += expected - counts[item];
        }
        // The totals have to agree as well: four matches account for exactly 12 cards.
        return gone == 3 * _matches ? "" : Format("{} matches took {} cards", _matches, gone);
    }

    // Rebuilds the covering from positions and sizes. Tiles are visited from the highest index
    // down, as later tiles lie on top, and each one claims its cells in the grid. A tile that
    // finds a cell already claimed is covered.
    std::string CoverFault() const {
        const PairtileBoard& board = _state.Board;
        std::array<std::array<bool, 14>, 14> taken{};
        for (int index = board.ArrayCount - 1; index >= 0; --index) {
            if (!board.IsInPlay(index))
                continue;
            bool covered = false;
            // Only the rows still hanging count. A blind four rows high that has lost two claims
            // its upper two rows and leaves the lower two free.
            for (int y = 0; y < _heights[index]; ++y) {
                for (int x = 0; x < board.TileSize[index].SizeX; ++x)
                    covered |= std::exchange(taken[board.Y[index] + y][board.X[index] + x], true);
            }
            // Covered and tappable must be opposites, so equal values are a fault in either
            // direction.
            if (covered == _state.IsClickValid(index))
                return Format("card {} is {}", index, covered ? "covered, yet tappable" : "free, yet locked");
        }
        return "";
    }

    // The sandbox has to be declared before the state, because members are built in this order and
    // the state is bound to what the sandbox returns from its start.
    LevelSandbox _game;
    PairtileState& _state;
    Random _random;
    std::vector<int> _heights;
    std::map<int, int> _expected;
    int _matches = 0;
};

} // namespace

class ShippedLevelsTest : public GameTest {
protected:
    /// What the game would start for a player of that difficulty.
    LevelSetup SetupOf(int level, int difficulty) {
        // The difficulty has to be in the cache before the level is looked up, as it decides which
        // sublevel comes back.
        Get<Library>().Get<PairtileCache>()->Difficulty = difficulty;
        const auto& pairtile = Get<PairtileService>();
        return pairtile.GetLevelSetup(pairtile.GetLevelInfo(level).SubData).value();
    }
};

TEST_F(ShippedLevelsTest, EverySublevelIsWonByItsSolutionAndPaysItsReward) {
    LevelSandbox game;
    for (int level = 1; level <= PairtileService::MAX_LEVEL; ++level) {
        std::vector<std::vector<PlayerCurrency>> rewards;
        // The lowest difficulty leads to sublevel 1 and the highest to sublevel 2, so the two
        // rounds cover both layouts of a level.
        for (const auto& [subLevel, difficulty] : {std::pair{1, 1}, {2, PairtileService::MAX_DIFFICULTY}}) {
            const PairtileState& state = game.Start(SetupOf(level, difficulty));
            SCOPED_TRACE(state.GameId.ToString());
            ASSERT_EQ(state.GameId, (PairtileId{level, subLevel}));
            for (const int index : LevelSolutions().at(state.GameId)) {
                // Checked before each tap, so a solution may hold no move after the win, no tap on
                // a covered card and no moment with a full hand.
                ASSERT_TRUE(!state.Won && !state.Hand.IsFull() && state.IsClickValid(index));
                game.Tap(index);
            }
            EXPECT_TRUE(state.Won);

            // The call names just the level, while the cache still holds the difficulty of this
            // round. The comparison after the loop shows that both sublevels pay the same.
            const auto row = Get<PairtileService>().GetLevelRewards(level);
            ASSERT_TRUE(row && row->Rewards.size() == 2);
            EXPECT_EQ(row->Rewards[0], PlayerCurrency::BuildToken(1));
            EXPECT_EQ(row->Rewards[1].Type, CurrencyType::Coins);
            rewards.push_back(row->Rewards);
        }
        EXPECT_EQ(rewards[0], rewards[1]);
    }
}

TEST_F(ShippedLevelsTest, EachSpecialFirstAppearsWhereItsTutorialIs) {
    using enum MatchSpecialType;
    using Kind = std::pair<MatchSpecialType, int>;
    std::map<Kind, int> first;
    for (int level = 1; level <= PairtileService::MAX_LEVEL; ++level) {
        const PairtileLayoutData layout = SetupOf(level, 1).Layout;
        for (size_t index = 0; index < layout.X.size(); ++index) {
            const MatchSpecialType type = layout.Specials[index];
            // Levels are visited in rising order and emplace leaves an existing entry alone, so
            // the lowest level stays. The id tells kinds apart for target tiles alone; for the
            // others it is set to 0, or one special with several ids would count as several.
            first.emplace(Kind{type, type == TargetTile ? layout.SpecialId[index] : 0}, level);
        }
    }
    const std::map<Kind, int> tutorials{
        {{None, 0}, 1},
        {{Oscar, 0}, 3},
        {{Curtain, 0}, 6},
        {{TargetTile, MatchItem::GoldTile}, 9},
        {{TargetTile, MatchItem::CarpetTile}, 26},
        {{TargetTile, MatchItem::BirdTile}, 64},
        {{Magnet, 0}, 71},
        {{Blinds, 0}, 81},
        {{Bomb, 0}, 91},
    };
    // Comparing whole maps also catches a special that appears in the levels but is absent from
    // the table.
    EXPECT_EQ(first, tutorials);
}

TEST_F(ShippedLevelsTest, RandomPlayKeepsEveryCardAndEveryCoverRight) {
    Uses uses;
    for (int level = 1; level <= PairtileService::MAX_LEVEL; ++level) {
        for (const int difficulty : {1, PairtileService::MAX_DIFFICULTY}) {
            const LevelSetup setup = SetupOf(level, difficulty);
            // Each game gets a seed of its own that stays the same from run to run. Level 3 uses 6
            // and 7, for example, so a reported move can be reached again.
            EXPECT_EQ(RandomLevelPlayer(setup, level * 2 + (difficulty > 1), uses).Play(), "")
                << setup.Layout.Info.ToString();
        }
    }
    // Without this floor the test could pass while a booster was hardly ever tried.
    for (const char* booster : {"undo", "super undo", "magnifier", "magnet", "bomb"})
        EXPECT_GE(uses[booster], 100) << booster;
}
