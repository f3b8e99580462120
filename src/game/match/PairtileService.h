#pragma once

#include "engine/di/Service.h"
#include "game/match/records/LevelTables.h"
#include "game/match/rules/MatchCardService.h"
#include "game/match/rules/PairtileState.h"

#include <memory>
#include <optional>
#include <vector>

class ConfigManifestService;
class LayoutTable;
class LevelTelemetry;
class Library;
class MatchBoosters;
class MatchRules;
class SignalBus;
struct LoadCompletedSignal;
struct PairtileRewardsData;

/// The game's door to the levels: it finds what to play for a level number, keeps the player's difficulty, starts
/// a level, and hands taps and boosters to the rules. The level itself is `PairtileHolder::State`.
class PairtileService : public Owner, public IInitializable {
public:
    static constexpr int GridWidthInCards = 14;
    static constexpr int GridHeigthInCards = 14;
    /// A card's size in board units. A grid cell is half of it, rounded down.
    static constexpr int TileWidth = 143;
    static constexpr int TileHeigth = 163;
    /// Board units for each step of a card's offset.
    static constexpr int TileOffset = 20;

    static constexpr int MAX_LEVEL = 150;
    /// The building window shows its footer only above this level.
    static constexpr int SHOW_FOOTER = 1;
    /// Up to this level there are no boosters.
    static constexpr int NO_SUPERPOWERS_LEVELS = 3;
    static constexpr int MAX_DIFFICULTY = 1000;
    /// These levels start without their popup and chain into each other. The server's first answer sets it.
    int INTRO_LEVELS = 5;

    struct LevelInfo {
        /// Null when the table has no such row.
        std::shared_ptr<const PairtileLevelData> Data;
        LevelSubData SubData;
    };

    void Initialize() override;
    /// False, with the last level left as it is, when a table lacks the level.
    bool StartPairtile(int level);

    // What to play. Rows are null when they are missing.

    std::optional<PairtileId> GetDefinedLevelData(int level, int difficulty) const;
    LevelInfo GetLevelInfo(int level) const;
    std::shared_ptr<const MatchLevelDiffData> GetLevelDifficultyData(int level) const;
    std::shared_ptr<const PairtileRewardsData> GetLevelRewards(int level) const;
    std::shared_ptr<const PairtileLayoutData> GetLayoutData(PairtileId id) const;
    std::vector<SpecialTypeCount> GetLevelSpecialsAmounts(const LevelSubData& subData,
                                                          const std::vector<MatchSpecialType>& layoutSpecials) const;
    /// Nothing unless the layout, level and difficulty rows all exist.
    std::optional<LevelSetup> GetLevelSetup(const LevelSubData& subData) const;
    /// The chain that leads to `targetId`, base item first.
    std::vector<int> GetFullRecipe(int targetId, bool includeSelf) const;
    /// While neither is 0, every level plays this layout.
    void SetDebugDefinedLevel(int level, int subLevel) { _debugDefined = {level, subLevel}; }

    void ChangeDifficulty(int amount);
    void ChangeWinStreak(bool won);

    // Boosters. Whoever calls them takes the payment.

    /// Shows the reason when it is not.
    bool IsUndoValid();
    void DoUndo();
    bool IsSuperUndoValid() const;
    void DoSuperUndo();
    std::optional<MatchEntry> GetAnyMatchForMagnifier();
    bool DoMagnifier();
    void ClearHistory();
    void SetDifficulty(DifficultyType difficulty);

    void TelemetryLevelExited();

private:
    void OnLoadCompleted(const LoadCompletedSignal& signal);
    LevelSubData Resolve(int level) const;
    RecipeBook ReadRecipes() const;

    Inject<PairtileHolder> _holder;
    Inject<MatchRules> _rules;
    Inject<MatchBoosters> _boosters;
    Inject<LevelTelemetry> _telemetry;
    Inject<LayoutTable> _layouts;
    Inject<Library> _data;
    Inject<SignalBus> _signal;
    Inject<ConfigManifestService> _configManifest;
    PairtileId _debugDefined;
};
