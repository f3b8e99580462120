/*
 * Draws the auto-spin tip, firing its opening trigger only on the first enabled render after a
 * disabled state.
 */
#include "game/tutorial/scripted/window/AutoSpinTipView.h"

#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(AutoSpinTipView);

void AutoSpinTipView::SetState(const AutoSpinTipViewData& state) {
    // Clearing the mark here lets the next enabled state play the opening again.
    if (state.Disabled)
        _visible = false;
    UIView::SetState(state);
}

void AutoSpinTipView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventButtonPressed, {}, "");
}

void AutoSpinTipView::Render() {
    if (State.Disabled || std::exchange(_visible, true))
        return;
    _animator->SetTrigger(OpenNormal);
}
