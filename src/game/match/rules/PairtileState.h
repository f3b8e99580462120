#pragma once

#include "game/match/records/LevelTables.h"
#include "game/match/rules/MatchContainer.h"
#include "game/match/rules/MatchGenerator.h"
#include "game/match/rules/MatchSpecialCollection.h"
#include "game/match/rules/MatchStageTargetContainer.h"
#include "game/match/rules/PairtileBoard.h"
#include "game/match/rules/RecipeBook.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

/// All that the tables say about one sublevel.
struct LevelSetup {
    PairtileLayoutData Layout;
    PairtileLevelData Level;
    MatchLevelDifficulty Difficulty;
    std::vector<SpecialTypeCount> Specials;
    RecipeBook Recipes;
};

struct PairtileCardSetup {
    /// The card targets, and the items that merge towards a recipe target.
    std::set<int> TargetRelatedCards;
    /// The layout's items, in the order of their first appearance.
    std::vector<int> PossibleCards;
    int GoldenCard = 0;
};

struct PairtileAdditionalInfo {
    int SpecialsUsed = 0;
    int PowerUpsUsed = 0;
    /// In the server's Unix seconds.
    int64_t LevelStartedTime = 0;
};

/// One level in play. Anyone may read it; only the rules change it.
struct PairtileState {
    static constexpr int HandSlots = 7;

    explicit PairtileState(const LevelSetup& setup, ::LevelSubData subData = {});
    PairtileState(const PairtileState&) = delete;

    CardVisualData GetCardVisualData(int index) const;
    CardPositionData GetCardPosition(int index) const;
    CardVisualChange GetVisualChange(int index) const { return {TileAddress::Board(index), GetCardVisualData(index)}; }
    std::vector<CardVisualChange> GetVisualChanges(const std::vector<int>& indexes) const;
    /// Whatever lies on the board now, bottom first.
    BoardCards GetBoardCards() const;
    /// The layout index that the card at an address came from.
    std::optional<int> GetBoardIndex(TileAddress address) const;
    bool IsClickValid(int index) const;

    bool IsCardTarget(int itemId) const { return Target.IsTarget(MatchItem::Card(itemId)); }
    /// The recipe target that three of the item make.
    std::optional<int> IsTargetAfterMerge(int itemId) const;
    /// The item that three of this one make on the way to a recipe target.
    std::optional<int> CanMergeBoardItems(int itemId) const;
    /// -1 when none is left.
    int GetEmptyMergeTileIndex() const;

    ::LevelSubData LevelSubData;
    PairtileId GameId;
    PairtileLevelData PairtileLevelInfo;
    RecipeBook Recipes;
    PairtileBoard Board;
    PairtileExtraBoard ExtraBoard;
    ::MatchBoardLogicalState MatchBoardLogicalState;
    PairtileCardSetup CardSetup;
    MatchGenerator Generator{*this};
    MatchContainer Hand{HandSlots};
    MatchStageTargetContainer Target;
    /// The removals that undo can take back, oldest first.
    std::vector<::MatchBoardLogicalState::RemoveOperation> History;
    MatchSpecialCollection Specials;
    MatchLevelDifficulty Difficulty;
    PairtileAdditionalInfo InfoData;
    /// From then on taps and boosters do nothing.
    bool Won = false;
};

/// Shares the level in play. It is null until the first level starts; between levels the last one stays.
class PairtileHolder {
public:
    std::shared_ptr<PairtileState> State;
};
