/*
 * Runs a news bubble through opening, waiting and closing. Render opens it and starts the delay,
 * Hide triggers the closing animation, and the end of that animation or a disable leads to
 * FinalizeClose, which reports the closing.
 */
#include "shell/header/HeaderVillageNewsView.h"

#include "engine/async/Wait.h"
#include "engine/base/Markup.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(HeaderVillageNewsView);

void HeaderVillageNewsView::Configure(const Markup& markup) {
    markup.Read("delay", _delay);
}

void HeaderVillageNewsView::SetState(const std::shared_ptr<HeaderVillageNewsViewData>& state) {
    ObjectUIView::SetState(state);
    if (_frame && state && state->UserFrameData)
        _frame->SetState(state->UserFrameData);
}

void HeaderVillageNewsView::OnCreated() {
    _button->Clicked.Add(this, &HeaderVillageNewsView::Hide);
    _animator->StateExited.Add(this, [this](const AnimatorStateInfo& state) {
        if (state.IsName("Close"))
            FinalizeClose();
    });
}

void HeaderVillageNewsView::OnDisable() {
    _hiding.Cancel();
    _delayInProgress = false;
    FinalizeClose();
}

void HeaderVillageNewsView::Render() {
    // The exchange marks the bubble as open in the same step, so a second render during the delay
    // neither restarts it nor changes its texts.
    if (!State->Animate || std::exchange(_delayInProgress, true))
        return;
    _title->SetText(State->Title);
    _subTitle->SetText(State->Subtitle);
    _timeAgo->SetText(State->TimeAgo);
    _animator->SetTrigger("Open");
    // After a tap the old delay is still running and would close the new bubble too early.
    _hiding.Cancel();
    _hiding = HideLater();
}

Async<> HeaderVillageNewsView::HideLater() {
    co_await Delay(_delay);
    Hide();
}

void HeaderVillageNewsView::Hide() {
    // A tap and the delay can both arrive here; only the first triggers the closing.
    if (std::exchange(_delayInProgress, false))
        _animator->SetTrigger("Close");
}

void HeaderVillageNewsView::FinalizeClose() {
    for (const char* trigger : {"Open", "Close"})
        _animator->ResetTrigger(trigger);
    UIViewExtensions::Send(*this, "BUBBLE CLOSED", State, {});
}
