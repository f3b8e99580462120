/*
 * Turns match signals and timers into steps of the hint panels. `StartLevel` resets what the last
 * level left and schedules at most one hint by level number; the signals bound in `Listen` then
 * move hints on or take them down. Delayed callbacks remember the value of `_play` they were
 * scheduled with, which is how a hint from an earlier level knows not to appear. The magnet and
 * bomb lessons also keep a step of their own, apart from what their panel shows.
 */
#include "game/match/tutorials/LevelTutorials.h"

#include "core/threading/AsyncProcessor.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/profile/PairtileCache.h"
#include "engine/di/SignalBus.h"
#include "game/match/PairtileViewService.h"
#include "game/match/records/MatchConfigs.h"
#include "game/match/rules/PairtileState.h"
#include "game/match/signals/RuleSignals.h"
#include "game/match/signals/SpecialSignals.h"
#include "game/match/signals/ViewSignals.h"
#include "ui/events/EventDispatcherExtensions.h"

#include <map>
#include <utility>

namespace {

// Without a flag or a loaded config the hint counts as on.
bool IsHintOff(const Library& data, const DynamicConfigKey<bool>* flag) {
    const auto config = data.Get<DynamicConfig>();
    return flag && config && std::as_const(*config).Get(*flag);
}

} // namespace

// A button just hides its panel. The step of a magnet or bomb lesson is left alone, so the lesson
// can still go on to its next step.
void LevelTutorials::BindButtons(IEventDispatcher& window) {
    const std::pair<const char*, Panel> buttons[] = {
        {"NEXT_LIMITED_SPACE_WARNING_STEP", Panels.LimitedSpaceWarningData},
        {"NEXT_MATCH_TUTORIAL_STEP", Panels.MatchTutorialData},
        {"NEXT_BOMB_TUTORIAL_STEP", Panels.BombTutorialData},
        {"NEXT_MAGNET_TUTORIAL_STEP", Panels.MagnetTutorialData},
        {"NEXT_HIDDEN_OBJECT_TUTORIAL_STEP", Panels.HiddenObjectTutorialData},
        {"NEXT_CURTAINS_TUTORIAL_STEP", Panels.CurtainsTutorialData},
        {"NEXT_FRAME_TUTORIAL_STEP", Panels.FrameTutorialData},
        {"NEXT_CARPET_TUTORIAL_STEP", Panels.CarpetTutorialViewData},
    };
    for (const auto& [event, panel] : buttons)
        EventDispatcherExtensions::Subscribe(window, this, event, [panel] { panel->Show(0); });
}

void LevelTutorials::Listen(Owner& listener) {
    using enum MatchSpecialType;
    // Generic, so that one handler serves both progress signals, which carry the same kind of
    // `Input`.
    const auto onProgress = [this](const auto& signal) { OnSpecialProgress(signal.Input); };
    _signal->Subscribe<TileCollectedSignal>(&listener, [this] { OnTileCollected(); });
    _signal->Subscribe<TileMergedSignal>(&listener, [this] { OnTileMerged(); });
    _signal->Subscribe<HiddenObjectCollectedSignal>(&listener, [this] { OnHiddenObjectCollected(); });
    _signal->Subscribe<CardMoveSignal>(&listener, [this](const CardMoveSignal& move) { OnCardMove(move); });
    _signal->Subscribe<SpecialProgressSignal>(&listener, onProgress);
    _signal->Subscribe<SpecialAlternativeProgressSignal>(&listener, onProgress);
    // The lesson moves from 2 to 3 when the button is pressed, and from 3 to 0 when the special
    // takes effect.
    _signal->Subscribe<ClickOnSpecialPowerUp>(&listener, [this](const auto& click) { Advance(click.Type, 2, 3); });
    _signal->Subscribe<SpecialMagnetSignal>(&listener, [this] { Advance(Magnet, 3, 0); });
    _signal->Subscribe<SpecialBombSignal>(&listener, [this] { Advance(Bomb, 3, 0); });
}

void LevelTutorials::StartLevel() {
    // Raised before anything is scheduled: showings still pending from the last level then fail
    // `IsStillPlaying`, while the new ones capture the new number.
    ++_play;
    _isGoalTold = false;
    HideFirstHints();
    Panels.LimitedSpaceWarningData->Show(0);
    _magnet.GoTo(0);
    _bomb.GoTo(0);
    _isActiveHiddenObjectTutorial = false;
    ScheduleHint(_viewService->GetCurrentLevel());
}

void LevelTutorials::ScheduleHint(int level) {
    struct FirstHint {
        int Level;
        const Panel& Hint;
        const DynamicConfigKey<bool>* OffSwitch = nullptr;
        bool HidesByItself = false;
    };
    const FirstHint hints[] = {
        {1, Panels.MatchTutorialData, &DynamicConfigKeys::DisableMatchTutorial},
        {3, Panels.HiddenObjectTutorialData, &DynamicConfigKeys::DisableHiddenObjectTutorial},
        {6, Panels.CurtainsTutorialData, &DynamicConfigKeys::DisableCurtainsTutorial},
        {9, Panels.FrameTutorialData, &DynamicConfigKeys::DisableFrameTutorial, true},
        {26, Panels.CarpetTutorialViewData, nullptr, true},
        {64, Panels.BirdTutorialViewData, nullptr, true},
        {71, Panels.MagnetTutorialData, &DynamicConfigKeys::DisableMagnetTutorial},
        {81, Panels.BlindsTutorialViewData},
        {91, Panels.BombTutorialData, &DynamicConfigKeys::DisableBombTutorial},
    };
    const FirstHint* first = std::ranges::find(hints, level, &FirstHint::Level);
    if (first == std::end(hints) || IsHintOff(*_data, first->OffSwitch))
        return;
    // Panels are compared by pointer. A hint that belongs to a lesson goes through `Begin`, which
    // tracks steps, and skips the plain timers below.
    for (SpecialLesson* lesson : {&_magnet, &_bomb})
        if (first->Hint == lesson->Hint)
            return Begin(*lesson);
    _isActiveHiddenObjectTutorial = first->Hint == Panels.HiddenObjectTutorialData;
    // Set before the hint is scheduled, so the panel knows its card when it is drawn.
    if (first->Hint == Panels.MatchTutorialData)
        Panels.MatchTutorialData->Card = MostFreeItem();
    ShowAfter(0.5, first->Hint, 1);
    // Shown at 0.5 seconds and hidden at 6.5, the hint stays up for 6 seconds unless a collected
    // tile hides it sooner.
    if (first->HidesByItself)
        ShowAfter(6.5, first->Hint, 0);
}

// The step is set at once and the panel follows 1.5 seconds later, so progress made in between
// already counts. The callback shows the step the lesson has reached by then, not necessarily 1.
void LevelTutorials::Begin(SpecialLesson& lesson) {
    lesson.Step = 1;
    _async->Delay(TimeSpan::FromSeconds(1.5), this, [this, &lesson, play = _play] {
        if (IsStillPlaying(play))
            lesson.Hint->Show(lesson.Step);
    });
}

void LevelTutorials::ShowAfter(double seconds, const Panel& panel, int step) {
    _async->Delay(TimeSpan::FromSeconds(seconds), this, [this, panel, step, play = _play] {
        if (step == 0 || IsStillPlaying(play))
            panel->Show(step);
    });
}

// A level without a state counts as not being played.
bool LevelTutorials::IsStillPlaying(int play) const {
    return play == _play && _holder->State && !_holder->State->Won;
}

// Counts free cards per item and keeps the leader as it goes. Free cards 4, 7, 7, 4 give 7: it
// reaches two first, and a tie does not replace the leader. The click and type checks come before
// the increment, so covered cards and other entities are not counted.
int LevelTutorials::MostFreeItem() const {
    const PairtileState* state = _holder->State.get();
    if (!state)
        return 0;
    std::map<int, int> free;
    int most = 0;
    for (int index = 0; index < state->Board.ArrayCount; ++index) {
        const int item = state->Board.Visuals[index];
        if (state->IsClickValid(index) && state->Board.EntityType[index] == BoardEntityType::Card &&
            ++free[item] > free[most])
            most = item;
    }
    return most;
}

// Leaves out the magnet, the bomb and the hand warning, because this also runs on every collected
// tile and those have their own rules for ending.
void LevelTutorials::HideFirstHints() {
    for (const Panel& panel : {Panels.MatchTutorialData, Panels.HiddenObjectTutorialData, Panels.CurtainsTutorialData,
                               Panels.FrameTutorialData, Panels.CarpetTutorialViewData, Panels.BlindsTutorialViewData,
                               Panels.BirdTutorialViewData})
        panel->Show(0);
}

LevelTutorials::SpecialLesson* LevelTutorials::LessonOf(MatchSpecialType type) {
    return type == MatchSpecialType::Magnet ? &_magnet : type == MatchSpecialType::Bomb ? &_bomb : nullptr;
}

// Does nothing unless the lesson stands exactly at `from`, so a magnet or bomb used outside its
// lesson, at step 0, changes nothing.
void LevelTutorials::Advance(MatchSpecialType type, int from, int to) {
    if (SpecialLesson* lesson = LessonOf(type); lesson && lesson->Step == from)
        lesson->GoTo(to);
}

void LevelTutorials::OnTileCollected() {
    HideFirstHints();
    for (SpecialLesson* lesson : {&_magnet, &_bomb}) {
        // At step 1 just the panel goes; the step stays 1, since `OnSpecialProgress` still needs
        // it to notice the full charge. At step 3 the lesson ends, and step 2 keeps waiting for
        // the button.
        if (lesson->Step == 1)
            lesson->Hint->Show(0);
        else if (lesson->Step == 3)
            lesson->GoTo(0);
    }
}

void LevelTutorials::OnTileMerged() {
    // The exchange stands last, so the goal is marked as told only when it is really about to be
    // shown. Later merges find it true and stop here.
    if (_viewService->GetCurrentLevel() != 1 || IsHintOff(*_data, &DynamicConfigKeys::DisableMatchTutorial) ||
        std::exchange(_isGoalTold, true))
        return;
    Panels.MatchTutorialData->Show(2);
    ShowAfter(6, Panels.MatchTutorialData, 0);
}

void LevelTutorials::OnHiddenObjectCollected() {
    _async->Delay(TimeSpan::FromSeconds(1), this, [this, play = _play] {
        // The flag is cleared by the first callback that runs, so further objects do not repeat
        // the hint. Counted from the collection, step 2 appears after 2 seconds and goes after 8.
        if (!std::exchange(_isActiveHiddenObjectTutorial, false) || !IsStillPlaying(play))
            return;
        ShowAfter(1, Panels.HiddenObjectTutorialData, 2);
        ShowAfter(7, Panels.HiddenObjectTutorialData, 0);
    });
}

void LevelTutorials::OnSpecialProgress(const SpecialProgressData& progress) {
    const SpecialLesson* lesson = LessonOf(progress.Type);
    // True for the change that exactly fills the charge, such as 2 + 1 of 3. The delay is 2.5
    // seconds for the magnet and 1.5 for the bomb, and `Advance` checks step 1 again once it is
    // over.
    if (lesson && lesson->Step == 1 && progress.OldValue + progress.Change == progress.MaxValue)
        _async->Delay(TimeSpan::FromSeconds(lesson->SecondsToCharge), this, [this, type = progress.Type, play = _play] {
            if (IsStillPlaying(play))
                Advance(type, 1, 2);
        });
}

void LevelTutorials::OnCardMove(const CardMoveSignal& move) {
    constexpr int LastSlotButOne = 5;
    const auto cache = _data->Get<PairtileCache>();
    // The warning is marked as seen only if the card went to index 5 and the cache exists. Without
    // a cache it is not shown, since that could not be remembered.
    if (move.Destination.Index != LastSlotButOne || !cache || std::exchange(cache->LimitedSpaceWarningShown, true))
        return;
    Panels.LimitedSpaceWarningData->Show(1);
    ShowAfter(6, Panels.LimitedSpaceWarningData, 0);
}
