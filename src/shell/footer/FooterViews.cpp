/*
 * Draws the footer's parts from their view data: button sizes, background scroll, canvas order,
 * badges and animator triggers. The bubble and the team token also remember what is playing, so
 * that setting the same state twice does not trigger an animation twice. In the bubble, the timer,
 * the closing and the animator's sleep all depend on one task handle, _showing.
 */
#include "shell/footer/FooterViews.h"

#include "engine/async/Wait.h"
#include "engine/base/Markup.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/windows/SortingOrder.h"

REGISTER_COMPONENT(FooterView);
REGISTER_COMPONENT(FooterRow);
REGISTER_COMPONENT(FooterButtonView);
REGISTER_COMPONENT(FooterBackgroundView);
REGISTER_COMPONENT(FooterAdditionalButtonView);
REGISTER_COMPONENT(FooterHighlight);
REGISTER_COMPONENT(FooterAllView);
REGISTER_COMPONENT(FooterNotificationBubble);
REGISTER_COMPONENT(TeamTokenNotificationAnimation);
REGISTER_COMPONENT(PlayroomFooterNotification);

void FooterView::Configure(const Markup& markup) {
    markup.Read("selected-size", _selectedSize);
    markup.Read("selected-pos", _selectedPosition);
}

// The unselected look is whatever the scene laid out, so it is kept here before Render writes over
// it.
void FooterView::OnCreated() {
    _defaultSize = Object().Size();
    _defaultPosition = _iconPanel->AnchoredPosition();
}

void FooterView::Render() {
    const Vec2 size = State.Selected ? _selectedSize : _defaultSize;
    Object().SetSize(size);
    _iconPanel->SetSize(size);
    _iconPanel->SetAnchoredPosition(State.Selected ? _selectedPosition : _defaultPosition);
    _text->SetActive(State.Selected);
    _selectedImage->SetActive(State.Selected);
    _iconAnimator->SetBool("Selected", State.Selected);
    if (auto* canvas = Object().GetComponent<Canvas>())
        canvas->SetOverrideSorting(State.OverrideSorting);
}

// Position is a fraction that serves both as pivot and as scroll: 0.25 puts the pivot a quarter of
// the way across the content and scrolls a quarter of the range.
void FooterBackgroundView::Render() {
    SceneObject& content = _scrollRect->Content();
    content.SetPivot({State->Position, content.Pivot().Y});
    _scrollRect->SetHorizontalNormalizedPosition(State->Position);
}

void FooterHighlight::Render() {
    const bool raised = State->Highlight == FooterHighlightType::BoardGameSection;
    // Raised over the board's section and the header, but a level, which opens over that section, still covers it.
    _highlightCanvas->SetSortingOrder(raised ? SortingOrder::UnderLevel : SortingOrder::Footer + 2);
}

void FooterNotificationBubble::Configure(const Markup& markup) {
    markup.Read("duration", _animationDuration);
}

void FooterNotificationBubble::OnCreated() {
    // The animator rests between bubbles: it wakes for each opening and closing, and sleeps once a close is over.
    _animator->OnEvent("AnimationDone", this, [this] {
        // A bubble reopened while it was closing has a running timer again, so the event must not
        // switch its animator off.
        if (!_showing.IsRunning())
            _animator->SetEnabled(false);
    });
}

void FooterNotificationBubble::SetState(const ViewData& state) {
    UIView::SetState(state);
    // Dropping the timer first makes a reset with ShowBubble set start a full new showing, instead
    // of counting as already shown.
    if (state.Reset) {
        _showing.Cancel();
        UIViewExtensions::Send(*this, "MINIGAME_BUBBLE_RESETED", State);
    }
    // The running timer stands for "shown", so repeating a state neither restarts it nor closes
    // twice.
    if (state.ShowBubble == _showing.IsRunning())
        return;
    if (state.ShowBubble) {
        _animator->SetEnabled(true);
        _animator->SetTrigger("Open");
        _showing = HideLater();
    } else {
        _showing.Cancel();
        Hide();
    }
}

Async<> FooterNotificationBubble::HideLater() {
    co_await Delay(_animationDuration);
    // Cleared before Hide, because a listener to its event may set a new state, and the bubble
    // must by then count as hidden.
    _showing = {};
    Hide();
}

void FooterNotificationBubble::Hide() {
    _animator->SetEnabled(true);
    _animator->SetTrigger("Close");
    UIViewExtensions::Send(*this, "MINIGAME_BUBBLE_HIDDEN", State);
}

// None is 0 and has no picture, so child i stands for kind i + 1: Mission, 2, shows child 1, and
// None hides them all.
void PlayroomFooterNotification::Render() {
    _badge->SetState(State->PlayroomNotificationData);
    _teaser->SetActive(State->PlayPlayroomAnimation);
    // The teaser's children are the pictures, in the order of the kinds.
    for (int i = 0; i < _teaser->ChildCount(); ++i)
        _teaser->ChildAt(i).SetActive(i + 1 == static_cast<int>(State->PlayroomNotif));
}

void TeamTokenNotificationAnimation::Render() {
    // Triggers fire on a change only; the first state does nothing unless it turns the animation
    // on.
    if (State->AnimateTeamsToken == _teamTokenAnimOn)
        return;
    _teamTokenAnimOn = State->AnimateTeamsToken;
    _animator->SetTrigger(_teamTokenAnimOn ? "StartB" : "Stop");
}
