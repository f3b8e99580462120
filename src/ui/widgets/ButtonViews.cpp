/*
 * Connects button clicks to window events. Views with a button of their own hook it in OnCreated,
 * and the handler reads the state at the click, so a later SetState changes what is sent without
 * hooking again. The event's name comes from a field of the state or from a constant.
 */
#include "ui/widgets/ButtonViews.h"

#include "core/extensions/NumberExtensions.h"
#include "engine/ui/Label.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/views/KilnUiExtensions.h"

REGISTER_COMPONENT(SimpleUiButton);
REGISTER_COMPONENT(ButtonWithText);
REGISTER_COMPONENT(SimpleUiPlusMinusButton);
REGISTER_COMPONENT(PriceButtonWithText);
REGISTER_COMPONENT(CloseButtonView);
REGISTER_COMPONENT(NeedsUpdateView);
REGISTER_COMPONENT(ButtonWithNotificationView);

namespace {

/// Makes a button send the subtype that a field of the view's state holds at the time of the click.
template <class T>
void SendOnClick(Button& button, UIView<T>& view, std::string T::* subtype) {
    button.Clicked.Add(&view, [&view, subtype] { UIViewExtensions::Send(view, view.State.*subtype, view.State, ""); });
}

} // namespace

void SimpleUiButton::OnCreated() {
    SendOnClick(*_button, *this, &ViewData::EventId);
}

void ButtonWithText::OnCreated() {
    SendOnClick(*_button, *this, &ViewData::EventId);
}

void ButtonWithText::Render() {
    _button->TrySetText(State.ButtonText);
}

void SimpleUiPlusMinusButton::OnCreated() {
    // Both buttons send the same whole state, so the subtype alone tells the receiver which one
    // was clicked.
    SendOnClick(*_minus, *this, &ViewData::MinusEventId);
    SendOnClick(*_plus, *this, &ViewData::PlusEventId);
}

void SimpleUiPlusMinusButton::Render() {
    _selection->SetText(State.SelectionText);
}

void PriceButtonWithText::OnCreated() {
    _button->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, ClickEvent, WithPosition(), ""); });
}

void PriceButtonWithText::Render() {
    KilnUiExtensions::TrySetText(_buttonAdditionalText, State.ButtonText);
    _currencyText->SetText(NumberExtensions::PrettyString(State.Cost));
}

PriceButtonWithTextViewData PriceButtonWithText::WithPosition() const {
    // Filled into a copy: a position written into `State` would make the next SetState with
    // otherwise equal data look like a change and render again.
    ViewData data = State;
    data.Position = _coinImage->WorldRect().Center();
    return data;
}

void CloseButtonView::OnCreated() {
    _button->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, EventCloseClicked, State, ""); });
}

void NeedsUpdateView::OnCreated() {
    // What goes out here is the shared pointer, where the value views above send their record.
    _updateButton->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, "UPDATE_GAME", State, ""); });
}

void ButtonWithNotificationView::SetState(const std::shared_ptr<ViewData>& state) {
    // The base ignores null as well, but the lines below read the state before it is reached.
    if (!state)
        return;
    // Both children are handed their data at every call, even for the object already shown, which
    // the base then ignores.
    _button->SetState(state->ButtonViewData);
    _notificationView->SetState(state->NotificationViewData);
    RefreshUIView::SetState(state);
}

void ButtonWithNotificationView::Render() {
    // Picks up a notification object that was swapped in since SetState.
    _notificationView->SetState(State->NotificationViewData);
}
