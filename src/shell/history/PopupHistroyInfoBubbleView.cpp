/*
 * Shows a history bubble, fills in its texts and picture, and closes it after a delay or a tap.
 * Render opens it and starts the timer, and Hide triggers the closing animation. When the animator
 * leaves its "Close" state, or the object is disabled, FinalizeClose clears the triggers and
 * reports the end. A picture that is not at hand when rendering comes later through OnRetrieved.
 */
#include "shell/history/PopupHistroyInfoBubbleView.h"
#include "shell/records/IUserPictures.h"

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
    // The flag is read once, here, so it must be configured before the view is created.
    if (!_buttonInactive)
        _button->Clicked.Add(this, &PopupHistroyInfoBubbleView::Hide);
    _animator->StateExited.Add(this, [this](const AnimatorStateInfo& state) {
        if (state.IsName("Close"))
            FinalizeClose();
    });
}

void PopupHistroyInfoBubbleView::Render() {
    // Returns before the trigger and the timer, so a disabled state opens nothing.
    if (State->Disabled)
        return;
    _firstVersion->SetActive(!State->SecondVersionActive);
    _secondVersion->SetActive(State->SecondVersionActive);
    _title->SetText(State->Title);
    _subTitle->SetText(State->Subtitle);
    _subTitle->Object().SetActive(!State->Subtitle.empty());
    _timeAgo->SetText(State->TimeAgo);
    _timeAgo->Object().SetActive(!State->TimeAgo.empty());
    if (!State->FbId.empty())
        if (const FacebookImageAsset asset =
                _pictures->GetOrRequest(FbImageAddress::Small(State->UserId, State->FbId), this);
            asset.Image && asset.Image->Name == State->FbId)
            _rawImage->SetSprite(asset.Image);

    _animator->SetTrigger("Open");
    _delayInProgress = true;
    // Stops the timer of the previous bubble, which would otherwise close the new one too early.
    _hiding.Cancel();
    if (!State->ForeverBubble)
        _hiding = HideLater();
}

void PopupHistroyInfoBubbleView::OnRetrieved(const FacebookImageAsset& asset, const FbImageCacheKey&,
                                             CacheResult result) {
    // The answer may come after the state has changed: a picture for "7" is ignored once the
    // bubble shows "8".
    if (result.Success && asset.Image && State && State->FbId == asset.Address.FbID)
        _rawImage->SetSprite(asset.Image);
}

Async<> PopupHistroyInfoBubbleView::HideLater() {
    co_await Delay(_delay);
    Hide();
}

void PopupHistroyInfoBubbleView::Hide() {
    // Taking the flag lets one Hide per opening trigger "Close"; a tap followed by the timer
    // closes once.
    if (std::exchange(_delayInProgress, false))
        _animator->SetTrigger("Close");
}

void PopupHistroyInfoBubbleView::OnDisable() {
    _hiding.Cancel();
    FinalizeClose();
}

void PopupHistroyInfoBubbleView::FinalizeClose() {
    // A trigger left set could open or close the bubble when it is next used.
    _animator->ResetTrigger("Open");
    _animator->ResetTrigger("Close");
    if (State)
        UIViewExtensions::Send(*this, "BUBBLE CLOSED", State, {});
}
