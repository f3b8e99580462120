/*
 * Runs the window that closes off one or more chapters: it merges their rewards, finishes the
 * chapter, deposits the rewards and reveals the panel after a delay. Rewards that have a flying
 * animation are paid at once, but their counters stay frozen and they wait in a queue. The button
 * plays that queue one by one, with each finished animation unfreezing its counter and starting
 * the next. After the last one, the chapter selection opens if there is a chapter to unlock, and
 * this window goes away.
 */
#include "game/altbuilding/chapters/ChapterCompletedController.h"

#include "competition/realtime/RealtimeTournamentService.h"
#include "competition/tournament/TournamentService.h"
#include "core/extensions/NumberExtensions.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/settings/SettingsService.h"
#include "engine/async/Wait.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/altbuilding/services/ChapterService.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

class ChaptersController;

REGISTER_SERVICE(ChapterCompletedController);
REGISTER_WINDOW_KIND(ChapterCompleted,
                     {.PopupRank = 5, .BackCloses = false, .TapOutsideCloses = false, .Dimmed = false});

void ChapterCompletedController::Open(const std::any& parameters) {
    // This form of any_cast gives null instead of throwing when the parameter is empty or of
    // another type, which selects the last unlocked chapter.
    const auto* chapters = std::any_cast<std::vector<int>>(&parameters);
    // Asked for twice, it must not pay twice.
    if (!chapters && !_chapterService->CanFinishAnyChapter())
        return Dismiss();
    _completedChapters = chapters ? *chapters : std::vector{_chapterService->GetLastUnlockedChapter().value_or(0)};
    _signal->Fire(HideUiSignal{.Hide = false});
    WiredController::Open(parameters);
}

void ChapterCompletedController::OnWindowBound() {
    AutomateThroughWindow();
    On(EventCompleteButtonPressed, &ChapterCompletedController::OnCompletePressed);
    _signal->Subscribe<CustomAnimationDoneSignal>(this, &ChapterCompletedController::AnimationDone);
}

void ChapterCompletedController::OnOpen() {
    const std::vector<PlayerCurrency> rewards = MergeRewards();
    SetViewData(rewards);
    // Finished first, so that no save holds the rewards of a chapter that could be finished again.
    _chapterService->TryFinishChapter(_chapterService->GetLastUnlockedChapter().value_or(0));
    ClaimRewards(rewards);
    _signal->Fire(HideUiSignal{.Hide = true});
    // Kept in a field so that OnClose can cancel it; otherwise the delayed update could reach a
    // window that has closed.
    _reveal = ShowRewardsSoon();
}

// The queued rewards are already paid, so closing early only has to unfreeze their counters.
// Clearing _flying makes AnimationDone ignore a signal that arrives late.
void ChapterCompletedController::OnClose() {
    _reveal.Cancel();
    _flying = false;
    for (const PlayerCurrency& unseen : std::exchange(_rewardAnimationQueue, {}))
        FreezeCounter(unseen.Type, false);
}

// Adds up rewards of one type, in order of first appearance: 10 Energy from one chapter, then 5
// Energy and 3 Fame from another, give 15 Energy and 3 Fame. If the chapters give nothing, the
// bonus from the settings stands in.
std::vector<PlayerCurrency> ChapterCompletedController::MergeRewards() const {
    std::vector<PlayerCurrency> merged;
    for (const int chapter : _completedChapters) {
        for (const PlayerCurrency& reward : _chapterService->GetChapterRewards(chapter)) {
            if (const auto same = std::ranges::find(merged, reward.Type, &PlayerCurrency::Type); same != merged.end())
                same->Count += reward.Count;
            else
                merged.push_back(reward);
        }
    }
    return merged.empty() ? _settings->GetVillageLevelUpBonus() : merged;
}

void ChapterCompletedController::SetViewData(const std::vector<PlayerCurrency>& rewards) {
    // Replacing the whole state also brings back its defaults, with the panel hidden and the clear
    // view shown. The Fame line starts disabled and is filled in only if there is a Fame reward.
    _state = {.CompleteButton{EventCompleteButtonPressed},
              .FameRewardData{.Disabled = true},
              .TitleText1 = Localize(_completedChapters.size() > 1 ? "ChapterCompletedAMulti" : "ChapterCompletedA"),
              .TitleText2 = Localize("ChapterCompletedB")};
    for (const PlayerCurrency& reward : rewards) {
        if (reward.Type == CurrencyType::Fame)
            _state.FameRewardData = {"+" + NumberExtensions::PrettyString(reward.Count) + " " +
                                     Localize("Subscribers")};
        else
            _state.Rewards.push_back({.Value = NumberExtensions::ShortForm(reward.Count),
                                      .Icon = reward.Type,
                                      .Disabled = reward.Count < 1});
    }
    SetState(_state);
}

void ChapterCompletedController::ClaimRewards(const std::vector<PlayerCurrency>& rewards) {
    using enum CurrencyType;
    for (const PlayerCurrency& reward : rewards) {
        // Chests appear in the window but are neither deposited nor queued here.
        if (reward.Type == ChestBronze || reward.Type == ChestSilver || reward.Type == ChestGold)
            continue;
        if (reward.Type == Energy || reward.Type == HardCurrency || reward.Type == TeamToken) {
            // Frozen before the deposit, so that the counter does not jump to the new amount ahead
            // of its animation.
            FreezeCounter(reward.Type, true);
            _rewardAnimationQueue.push_back(reward);
        }
        _currency->TryDeposit(reward, CurrencyOperationContext::FinishChapter());
    }
    // Reported once for each opening, however many chapters were merged.
    _tournaments->RewardAction(TournamentActionType::VillageLevelUp, false, 0, 1);
    _realtimeTournaments->RewardAction(TournamentActionType::VillageLevelUp, false, 1);
}

Async<> ChapterCompletedController::ShowRewardsSoon() {
    co_await Delay(2);
    _state.ClearViewData.Disabled = true;
    _state.MainViewData.Disabled = _state.BackgroundViewData.Disabled = false;
    SetState(_state);
}

// Energy is shown by the main mechanic's counter and the rest by the currency tweens. Each freeze
// needs its unfreeze, which comes from AnimationDone or, for what is left, from OnClose.
void ChapterCompletedController::FreezeCounter(CurrencyType type, bool freeze) {
    if (type == CurrencyType::Energy)
        _mainMechanic->SetFreezeSpinState(freeze);
    else
        _currencyTweens->FreezeDisplayValue(type, freeze);
}

void ChapterCompletedController::OnCompletePressed() {
    if (_flying)
        return;
    _signal->Fire(HideUiSignal{.Hide = false});
    if (_rewardAnimationQueue.empty())
        return TryOpenChapterSelection();
    _state.MainViewData.Disabled = true;
    SetState(_state);
    // The callback checks IsOpen because the window may be gone by the time it runs. In the normal
    // course AnimationDone releases the mutex.
    _mutex->Acquire("Chapter-completed", 30, [this] {
        if (IsOpen())
            TryOpenChapterSelection();
    });
    PlayNextAnimation();
}

// Needs a queue that is not empty. The last branch means Energy, since ClaimRewards queues just
// three types.
void ChapterCompletedController::PlayNextAnimation() {
    _flying = true;
    const PlayerCurrency reward = _rewardAnimationQueue.front();
    if (reward.Type == CurrencyType::TeamToken)
        _animations->PlayTeamTokenAnimation(reward.Count, true);
    else if (reward.Type == CurrencyType::HardCurrency)
        _animations->PlayGemAnimation(reward.Count, true);
    else
        _animations->PlayEnergyAnimation(reward.Count, true);
}

void ChapterCompletedController::AnimationDone() {
    // The signal is not tied to this window, so it counts only while one of its own animations is
    // flying.
    if (!std::exchange(_flying, false))
        return;
    FreezeCounter(_rewardAnimationQueue.front().Type, false);
    _rewardAnimationQueue.pop_front();
    if (!_rewardAnimationQueue.empty())
        return PlayNextAnimation();
    _mutex->Release();
    TryOpenChapterSelection();
}

void ChapterCompletedController::TryOpenChapterSelection() {
    // The true becomes the unlock-only mode of ChaptersController, which ignores presses on other
    // chapters and disables the close button.
    if (_chapterService->GetChapterToUnlock())
        _orchestrator->Open<ChaptersController>(true);
    Dismiss();
}
