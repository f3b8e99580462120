#pragma once

#include "engine/async/Async.h"
#include "engine/di/Service.h"
#include "game/match/signals/LevelFlowSignals.h"

#include <optional>
#include <vector>

class AlertService;
class AudioController;
class ChapterService;
class CurrenciesEvents;
class CurrencyTweens;
class Library;
class MatchBoardCommands;
class PairtileHolder;
class PairtileLevelAnimationService;
class PairtileService;
class PlayerCurrencyService;
class SignalBus;
class UiOrchestrator;
struct GetCoinsForMatchSignal;
struct LevelCompletedSignal;

struct LevelTargetData {
    /// The id of the level's first target.
    int Target = 0;
    /// The part of its recipe that begins on this level's board, base item first.
    std::vector<int> Source;
};

/// A level as the windows see it: its launch, the life at stake, and what follows a win, a restart or an exit.
class PairtileViewService : public Owner, public IInitializable {
public:
    static constexpr int MAX_CHAPTER_BACKGROUND = 3;

    void Initialize() override;

    /// 0 without a profile.
    int GetCurrentLevel() const;
    /// Launches the current level and opens the board.
    bool LaunchPairtile();
    /// Stakes a life, starts the level's rules and describes its board. It takes a life to try, even an unlimited one.
    std::optional<LoadMatchLevelSignal> LaunchPairtile(int level);
    /// Takes the life that is at stake, if there is one and lives are not unlimited.
    void TryRemoveLife();
    bool CanRestart() const;

    std::optional<LevelTargetData> GetLevelTargetData(int level) const;
    /// The chain of the level's target, that included. Nothing unless a recipe is its only target.
    std::optional<std::vector<int>> GetLevelRecipes(int level) const;
    int GetLevelCoinReward(int level) const;
    /// Flies the coins of the last win into their counter.
    void TryAnimateCoins();

    int GetUndoCost() const { return 200; }
    int GetSuperUndoCost() const { return 900; }
    int GetWildCardCost() const { return 40; }
    int GetMagnifierCost() const { return 500; }
    /// Pays for a super undo, with an owned one or else with coins.
    bool CanDoSuperUndo();
    /// Whether the player owns one of every booster.
    bool IsCoinsDisabled() const;

private:
    void OnLevelCompleted(const LevelCompletedSignal& signal);
    void OnNextLevel();
    void OnGoHome();
    void OnRestart();
    void OnExitHome();
    void OnSettings();
    void OnCoinsForMatch(const GetCoinsForMatchSignal& signal);
    void Relaunch();
    void TryShowSurvey();
    void TryShowRateUs();
    Async<> AnimateCoins(int coins);

    Inject<PairtileService> _pairtile;
    Inject<PairtileHolder> _holder;
    Inject<PairtileLevelAnimationService> _animation;
    Inject<MatchBoardCommands> _boardCommands;
    Inject<PlayerCurrencyService> _currency;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<AlertService> _alerts;
    Inject<AudioController> _audio;
    Inject<Library> _data;
    Inject<ChapterService> _chapterService;
    Inject<SignalBus> _signal;
    Inject<UiOrchestrator> _ui;
    int _animateCoins = 0;
    bool _playerDidFirstMove = false;
};
