/*
 * Moves a progress bar and its counter from the shown value to the real one. `Render` copies both
 * values from the state and draws the shown one; `Update` sees that they differ and starts a
 * tween, which ends by making them equal, so the next updates leave the bar alone.
 */
#include "events/core/views/EventProgressTweenView.h"

#include "engine/base/Format.h"
#include "engine/base/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(EventProgressTweenView);

void EventProgressTweenView::Configure(const Markup& markup) {
    markup.Read("offset", _progressOffset);
}

void EventProgressTweenView::Render() {
    _displayAmount = State.DisplayProgress;
    _realAmount = State.CurrentProgress;
    SetProgressState();
}

void EventProgressTweenView::Update() {
    if (!(_tweenInProgress && _tweenInProgress->InProgress()) && _displayAmount != _realAmount)
        UpdateProgress();
    UIView::Update();
}

void EventProgressTweenView::UpdateProgress() {
    StopTweening(false);
    _tweenInProgress = _tweeners->Create();
    _tweenInProgress->StartValue(static_cast<float>(_displayAmount))
        .EndValue(static_cast<float>(_realAmount))
        .Duration(CountUpSeconds)
        .OnChange([this](float value) { OnChange(value); })
        .OnStop([this] {
            // A step may stop on a fraction, so the end sets the exact value, read from the field
            // at that moment.
            _displayAmount = _realAmount;
            SetProgressState();
        })
        .Start();
}

void EventProgressTweenView::StopTweening(bool reset) {
    if (const auto tween = std::exchange(_tweenInProgress, nullptr))
        tween->Stop();
    if (reset) {
        _displayAmount = _realAmount;
        SetProgressState();
    }
}

void EventProgressTweenView::OnChange(float value) {
    // The counter drops the fraction while the bar keeps it: at 7.9 of 10 the text says 7/10 and
    // the fill is worked out from 7.9.
    _displayAmount = static_cast<int>(value);
    _progressBar->SetFillAmount(Fill(value));
    _progressText->SetText(Format("{}/{}", _displayAmount, State.MaxProgress));
}

void EventProgressTweenView::SetProgressState() {
    _progressText->SetText(Format("{}/{}", _displayAmount, State.MaxProgress));
    _progressBar->SetFillAmount(Fill(static_cast<float>(_displayAmount)));
}

float EventProgressTweenView::GetOffset() const {
    if (!State.UseOffset || !_progressContainer)
        return 0;
    const float width = _progressContainer->Size().X;
    // An offset of 24 in a container 240 wide gives 0.1, so a full bar is drawn at 0.9. The width
    // check avoids dividing by zero.
    return width > 0 ? _progressOffset / width : 0;
}

float EventProgressTweenView::Fill(float value) const {
    // A bar without a maximum stays empty.
    if (State.MaxProgress <= 0)
        return 0;
    return value / static_cast<float>(State.MaxProgress) - GetOffset();
}
