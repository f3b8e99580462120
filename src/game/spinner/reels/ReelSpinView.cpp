/*
 * Starts all the reels for a dealt spin and waits until each has reported that it is done. Render
 * starts the turn on a Ready state, Spin hands each reel its symbol and its animation and reports
 * Spinning, and OnReelDone counts the stops and reports Idle after the last one. The reports go
 * out as view events.
 */
#include "game/spinner/reels/ReelSpinView.h"

#include "data/Library.h"
#include "game/spinner/reels/ReelColumnAnimation.h"
#include "game/spinner/reels/SpinnerAnimationData.h"
#include "ui/audio/AudioController.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(ReelSpinView);
REGISTER_SERVICE(ReelSoundSwitch);

void ReelSpinView::OnCreated() {
    // Left to right, as they lie in the template.
    for (ReelColumnAnimation* reel : Object().GetComponentsInChildren<ReelColumnAnimation>())
        _reels.emplace_back(reel);
}

void ReelSpinView::OnEnable() {
    for (const Ref<ReelColumnAnimation>& reel : _reels)
        reel->Done.Add(this, &ReelSpinView::OnReelDone);
    UIView::OnEnable();
}

void ReelSpinView::OnDisable() {
    for (const Ref<ReelColumnAnimation>& reel : _reels)
        if (reel)
            reel->Done.Remove(this);
}

void ReelSpinView::Render() {
    // Ready is what starts a turn, so a render in the Spinning state does not start the reels
    // again; it plays the old sound if that is switched on.
    if (State.ReelState == ReelSpinState::Ready)
        Spin();
    else if (State.ReelState == ReelSpinState::Spinning && _sounds->SoundOld)
        _audio->PlaySound("SlotSpin");
}

void ReelSpinView::Spin() {
    const auto animations = _library->Get<SpinnerAnimationData>();
    // Stands in when the library has no animation data: GetSpin then finds no type and gives its
    // default delays.
    const SpinnerAnimationData none;
    _currentType = State.CurrentSpin.IsEmpty() ? 0 : State.CurrentSpin.AnimationType;
    for (size_t i = 0; i < _reels.size(); ++i) {
        const auto& reels = State.CurrentSpin.Reels;
        // A spin with fewer symbols than there are reels still turns the rest, with None as their
        // symbol.
        const SpinResultType symbol = i < reels.size() ? reels[i] : SpinResultType::None;
        const int column = static_cast<int>(i);
        _reels[i]->SetAndPlay(symbol, (animations ? *animations : none).GetSpin(_currentType, column), State.SpeedUp);
    }
    Report(ReelSpinState::Spinning);
}

void ReelSpinView::OnReelDone() {
    _audio->PlaySound("SlotStops");
    // With three reels, the first two stops end here. The third resets the count for the next turn
    // and reports Idle.
    if (++_doneCount < static_cast<int>(_reels.size()))
        return;
    _doneCount = 0;
    _audio->StopSound(_sounds->SoundOld ? "SlotSpin" : "SlotTik");
    Report(ReelSpinState::Idle);
}

void ReelSpinView::Report(ReelSpinState state) {
    UIViewExtensions::Send(*this, ReelStateUpdate, ReelSpinEventData{state}, "");
}
