#include "shell/history/PopupHistroyInfoBubbleView.h"

#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/base/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(PopupHistroyInfoBubbleView);

PopupHistroyInfoBubbleView::PopupHistroyInfoBubbleView()
    : _title("Title"),
      _subTitle("Subtitle"),
      _timeAgo("TimeAgo"),
      _rawImage("Picture"),
      _firstVersion("First"),
      _secondVersion("Second") {}

void PopupHistroyInfoBubbleView::Configure(const Markup& markup) {
    RefreshUIView::Configure(markup);
    markup.Read("delay", _delay);
    markup.Read("button-inactive", _buttonInactive);
}

void PopupHistroyInfoBubbleView::OnCreated() {
    if (!_buttonInactive)
        _button->Clicked.Add(this, &PopupHistroyInfoBubbleView::Hide);
    _animator->StateExited.Add(this, [this](const AnimatorStateInfo& state) {
        if (state.IsName("Close"))
            FinalizeClose();
    });
}

void PopupHistroyInfoBubbleView::Render() {
    if (State->Disabled)
        return;
    _firstVersion->SetActive(!State->SecondVersionActive);
    _secondVersion->SetActive(State->SecondVersionActive);
    _title->SetText(State->Title);
    _subTitle->SetText(State->Subtitle);
    _subTitle->Object().SetActive(!State->Subtitle.empty());
    _timeAgo->SetText(State->TimeAgo);
    _timeAgo->Object().SetActive(!State->TimeAgo.empty());
    // TODO(friends): with an FbId, put the small picture from FbImageLoader in _rawImage, if that is still the state's

    _animator->SetTrigger("Open");
    _delayInProgress = true;
    _hiding.Cancel();
    if (!State->ForeverBubble)
        _hiding = HideLater();
}

Async<> PopupHistroyInfoBubbleView::HideLater() {
    co_await Delay(_delay);
    Hide();
}

void PopupHistroyInfoBubbleView::Hide() {
    if (std::exchange(_delayInProgress, false))
        _animator->SetTrigger("Close");
}

void PopupHistroyInfoBubbleView::OnDisable() {
    _hiding.Cancel();
    FinalizeClose();
}

void PopupHistroyInfoBubbleView::FinalizeClose() {
    _animator->ResetTrigger("Open");
    _animator->ResetTrigger("Close");
    if (State)
        UIViewExtensions::Send(*this, "BUBBLE CLOSED", State, {});
}
