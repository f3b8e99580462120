/*
 * Turns a level number into a playable level and keeps the difficulty that steers the choice.
 * Resolve combines the number with the difficulty in PairtileCache, and the keys it yields open
 * the level, difficulty, reward, specials and layout tables. StartPairtile gathers those rows into
 * a setup and puts a new PairtileState into the shared holder, which the telemetry reads too. Wins
 * and losses move the difficulty, so the same level number can resolve to another layout later.
 */
#include "game/match/PairtileService.h"

#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/configs/DynamicConfig.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/PairtileCache.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/di/SignalBus.h"
#include "game/match/LayoutTable.h"
#include "game/match/LevelTelemetry.h"
#include "game/match/records/MatchConfigs.h"
#include "game/match/records/PairtileRewardsData.h"
#include "game/match/rules/MatchBoosters.h"
#include "game/match/rules/MatchRules.h"
#include "game/match/signals/ViewSignals.h"

#include <algorithm>

REGISTER_SERVICE(PairtileService);

void PairtileService::Initialize() {
    _signal->Subscribe<LoadCompletedSignal>(this, &PairtileService::OnLoadCompleted);
    _signal->Subscribe<ClickOnTileSignal>(this, [this](const ClickOnTileSignal& tap) { _rules->Tap(tap.Address); });
    _signal->Subscribe<ClickOnSpecialPowerUp>(
        this, [this](const ClickOnSpecialPowerUp& tap) { _rules->ToggleSpecial(tap.Type); });
}

// Other load types are ignored, since each pass through here could lower the difficulty once more.
void PairtileService::OnLoadCompleted(const LoadCompletedSignal& signal) {
    if (signal.Type != LoadingType::ServerFirstLoad)
        return;
    // An absence of more than 24 hours costs one step, however long it was: 50 hours take a
    // difficulty of 7 to 6, and 20 hours leave it at 7.
    if (const auto stats = _data->Get<GameStats>();
        stats && stats->LastPlayTime + TimeSpan::FromHours(24) < ServerTime::Now())
        ChangeDifficulty(-1);
    // The group outranks the config. With neither of them INTRO_LEVELS keeps its default of 5.
    if (_configManifest->InGroup("no_first_level_flow"))
        INTRO_LEVELS = 0;
    else if (const auto config = _data->Get<DynamicConfig>())
        INTRO_LEVELS = config->Get(DynamicConfigKeys::HomeNextFlow);
}

bool PairtileService::StartPairtile(int level) {
    const LevelSubData subData = Resolve(level);
    const auto setup = GetLevelSetup(subData);
    if (!setup) {
        Log::Warning("The tables lack level {}", subData.LayoutKey().ToString());
        return false;
    }
    // The state is replaced only now that the setup is complete. The start time and the telemetry
    // call below both work on the new state, so they have to follow.
    _holder->State = std::make_shared<PairtileState>(*setup, subData);
    _holder->State->InfoData.LevelStartedTime = ServerTime::Now().ToUnixTimestamp();
    _telemetry->LevelStarted();
    return true;
}

std::optional<LevelSetup> PairtileService::GetLevelSetup(const LevelSubData& subData) const {
    const auto row = _data->Get<PairtileLevelData, LevelId>(subData.TableKey());
    const auto steering = row ? GetLevelDifficultyData(row->LevelId.Level) : nullptr;
    // A missing row passes down this chain as null, so the one check on the layout covers all
    // three tables.
    const auto layout = steering ? GetLayoutData(subData.LayoutKey()) : nullptr;
    if (!layout || !layout->IsWellFormed())
        return std::nullopt;
    return LevelSetup{*layout,
                      *row,
                      {steering->Difficulty, steering->Target},
                      GetLevelSpecialsAmounts(subData, layout->Specials),
                      ReadRecipes()};
}

// The book is built from the table on every call. A row that clashes is logged and the rest are
// still read.
RecipeBook PairtileService::ReadRecipes() const {
    RecipeBook recipes;
    for (const auto& row : _data->GetAll<PairtileCardRelationshipData>()) {
        if (!recipes.Add(row->From, row->To))
            Log::Warning("Recipe {} clashes with an earlier one", row->ID);
    }
    return recipes;
}

std::optional<PairtileId> PairtileService::GetDefinedLevelData(int level, int difficulty) const {
    const auto config = _data->Get<DynamicConfig>();
    if (!config)
        return std::nullopt;
    const auto entry =
        std::ranges::find(config->Get(DynamicConfigKeys::GameLevelConfig), level, &PairtileLevelEntry::Id);
    if (entry == config->Get(DynamicConfigKeys::GameLevelConfig).end())
        return std::nullopt;
    if (_debugDefined.Level != 0 && _debugDefined.SubLevel != 0)
        return _debugDefined;

    // The first choice that fits wins, so the order in the config matters. With "7_2" from
    // difficulty 10 listed before "7_1" from 1, a player at 5 gets layout 7, 1 and a player at 10
    // gets 7, 2. In the reverse order both would get 7, 1. A name that does not split into two
    // parts is passed over.
    for (const auto& choice : entry->Data) {
        if (const auto parts = Split(choice.Level, '_'); choice.Difficulty <= difficulty && parts.size() == 2)
            return PairtileId{ParseInt(parts[0]).value_or(0), ParseInt(parts[1]).value_or(0)};
    }
    return std::nullopt;
}

// Without a profile the difficulty is 1, and without a configured choice the level plays its own
// first layout: level 12 becomes 12, 1.
LevelSubData PairtileService::Resolve(int level) const {
    const auto cache = _data->Get<PairtileCache>();
    const int difficulty = cache ? cache->Difficulty : 1;
    const PairtileId defined = GetDefinedLevelData(level, difficulty).value_or(PairtileId{level, 1});
    return {level, defined.Level, defined.SubLevel, difficulty};
}

PairtileService::LevelInfo PairtileService::GetLevelInfo(int level) const {
    const LevelSubData subData = Resolve(level);
    return {_data->Get<PairtileLevelData, LevelId>(subData.TableKey()), subData};
}

std::shared_ptr<const MatchLevelDiffData> PairtileService::GetLevelDifficultyData(int level) const {
    return _data->Get<MatchLevelDiffData, LevelId>(Resolve(level).TableKey());
}

// A DifficultyVisual other than 0 replaces the difficulty in the key, so the reward row follows
// the configured value. With 0, or no entry for the key's level, the resolved key is used
// unchanged.
std::shared_ptr<const PairtileRewardsData> PairtileService::GetLevelRewards(int level) const {
    LevelId key = Resolve(level).TableKey();
    if (const auto config = _data->Get<DynamicConfig>()) {
        const auto entry =
            std::ranges::find_if(config->Get(DynamicConfigKeys::GameLevelConfig), [&](const PairtileLevelEntry& each) {
                return each.Id == key.Level && each.DifficultyVisual != 0;
            });
        if (entry != config->Get(DynamicConfigKeys::GameLevelConfig).end())
            key.Difficulty = entry->DifficultyVisual;
    }
    return _data->Get<PairtileRewardsData, LevelId>(key);
}

std::shared_ptr<const PairtileLayoutData> PairtileService::GetLayoutData(PairtileId id) const {
    return _layouts->Find(id);
}

// Counts the specials on the layout, then lets the table row set the amounts for the types that
// are present. If the layout has two of one type and one of another, and the row asks for one of
// the first and three of a type not on the layout, the result is one of the first alone. Without a
// row the layout's own counts are the answer.
std::vector<SpecialTypeCount>
PairtileService::GetLevelSpecialsAmounts(const LevelSubData& subData,
                                         const std::vector<MatchSpecialType>& layoutSpecials) const {
    std::vector<SpecialTypeCount> counted;
    for (const MatchSpecialType type : layoutSpecials) {
        if (const auto known = std::ranges::find(counted, type, &SpecialTypeCount::Type); known != counted.end())
            ++known->Count;
        else if (type != MatchSpecialType::None)
            counted.push_back({type, 1});
    }
    const auto row = _data->Get<PairtileSpecialsData, LevelId>(subData.TableKey());
    if (!row)
        return counted;

    std::vector<SpecialTypeCount> goals;
    for (const SpecialTypeCount& present : counted) {
        std::ranges::copy_if(row->Specials, std::back_inserter(goals),
                             [&](const SpecialTypeCount& goal) { return goal.Type == present.Type; });
    }
    return goals;
}

std::vector<int> PairtileService::GetFullRecipe(int targetId, bool includeSelf) const {
    return ReadRecipes().GetFullRecipe(targetId, includeSelf);
}

// The sum is made in 64 bits so that a large amount cannot overflow before the clamp. The result
// stays within 1 and MAX_DIFFICULTY: 1 lowered by 1 is still 1.
void PairtileService::ChangeDifficulty(int amount) {
    if (const auto cache = _data->Get<PairtileCache>())
        cache->Difficulty =
            static_cast<int>(std::clamp<int64_t>(int64_t{cache->Difficulty} + amount, 1, MAX_DIFFICULTY));
}

// A loss ends the streak and lowers the difficulty by at least 1. Reaching the requirement does
// not reset the streak, so with a requirement of 3 the third win raises the difficulty and so does
// the fourth. A requirement below 1 counts as 3.
void PairtileService::ChangeWinStreak(bool won) {
    const auto cache = _data->Get<PairtileCache>();
    if (!cache)
        return;
    const auto config = _data->Get<DynamicConfig>();
    const auto rule = (config ? config->Get(DynamicConfigKeys::PairtileDifficultyConfig) : std::nullopt)
                          .value_or(PairtileDifficultyConfig{});
    cache->WinStreak = won ? cache->WinStreak + 1 : 0;
    if (!won)
        ChangeDifficulty(-std::max(rule.LossDecrease, 1));
    else if (cache->WinStreak >= (rule.WinStreakRequirement < 1 ? 3 : rule.WinStreakRequirement))
        ChangeDifficulty(std::max(rule.WinStreakIncrease, 1));
}

bool PairtileService::IsUndoValid() {
    return _boosters->IsUndoValid();
}

void PairtileService::DoUndo() {
    _boosters->DoUndo();
}

bool PairtileService::IsSuperUndoValid() const {
    return _boosters->IsSuperUndoValid();
}

void PairtileService::DoSuperUndo() {
    _boosters->DoSuperUndo();
}

std::optional<MatchEntry> PairtileService::GetAnyMatchForMagnifier() {
    return _boosters->GetAnyMatchForMagnifier();
}

// The use is counted only when the booster did its work. LaunchPairtile sets the counter back to 0
// for each level.
bool PairtileService::DoMagnifier() {
    if (!_boosters->DoMagnifier())
        return false;
    if (const auto cache = _data->Get<PairtileCache>())
        ++cache->MagnifiersUsed;
    return true;
}

void PairtileService::ClearHistory() {
    if (_holder->State)
        _rules->ClearHistory();
}

// Touches only the level in play. The difficulty in PairtileCache, which chooses the layouts,
// stays as it is.
void PairtileService::SetDifficulty(DifficultyType difficulty) {
    if (_holder->State)
        _holder->State->Difficulty.Difficulty = difficulty;
}

// Goes through LevelEvent, so nothing is sent when no level was ever started.
void PairtileService::TelemetryLevelExited() {
    _telemetry->LevelEvent("level_failed");
}
