#pragma once

#include "data/currency/PlayerCurrency.h"
#include "game/altbuilding/chapters/ChapterCompletedWindow.h"
#include "ui/windows/WiredController.h"

#include <deque>

class AllScreenAnimationsController;
class ChapterService;
class CurrencyTweens;
class InteractionMutex;
class MainMechanicService;
class PlayerCurrencyService;
class SettingsService;
class UiOrchestrator;

/// Celebrates a chapter, pays its rewards as it opens, and leads on to the next.
class ChapterCompletedController final : public WiredController<ChapterCompletedViewData> {
public:
    static constexpr const char* EventCompleteButtonPressed = "COMPLETE CHAPTER";

    /// Takes a `std::vector<int>` of chapters; without one, the last unlocked.
    void Open(const std::any& parameters) override;

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::ChapterCompleted; }
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;

    std::vector<PlayerCurrency> MergeRewards() const;
    void SetViewData(const std::vector<PlayerCurrency>& rewards);
    void ClaimRewards(const std::vector<PlayerCurrency>& rewards);
    Async<> ShowRewardsSoon();
    void FreezeCounter(CurrencyType type, bool freeze);

    void OnCompletePressed();
    void PlayNextAnimation();
    void AnimationDone();
    void TryOpenChapterSelection();

    Inject<ChapterService> _chapterService;
    Inject<SettingsService> _settings;
    Inject<PlayerCurrencyService> _currency;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<MainMechanicService> _mainMechanic;
    Inject<AllScreenAnimationsController> _animations;
    Inject<InteractionMutex> _mutex;
    Inject<UiOrchestrator> _orchestrator;
    Inject<class TournamentService> _tournaments;
    Inject<class RealtimeTournamentService> _realtimeTournaments;

    std::vector<int> _completedChapters;
    /// Paid, but still held back on their counters. While `_flying`, the first is on its way.
    std::deque<PlayerCurrency> _rewardAnimationQueue;
    bool _flying = false;
    ChapterCompletedViewData _state{.CompleteButton{EventCompleteButtonPressed}};
    Async<> _reveal;
};
