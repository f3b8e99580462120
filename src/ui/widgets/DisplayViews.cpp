/*
 * Writes the state of each view into the label, image or input below it. Data flows one way,
 * except in the input view, which also sends edits out as events.
 */
#include "ui/widgets/DisplayViews.h"

#include "core/extensions/NumberExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/TextInput.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/views/KilnUiExtensions.h"

REGISTER_COMPONENT(SimpleUiText);
REGISTER_COMPONENT(SimpleUiTextAlt);
REGISTER_COMPONENT(ObjectUiText);
REGISTER_COMPONENT(SimpleUiTimer);
REGISTER_COMPONENT(SimpleUiImageView);
REGISTER_COMPONENT(SimpleRawImageView);
REGISTER_COMPONENT(SimpleUiProgressBar);
REGISTER_COMPONENT(SimpleUiInput);
REGISTER_COMPONENT(FakePlayerCurrencyView);
REGISTER_COMPONENT(NewInfoPanelInfoView);

void SimpleUiText::Render() {
    _text->SetText(State.Text);
}

void SimpleUiTextAlt::OnCreated() {
    // Looked up again because the base keeps its own label field private.
    Object().GetComponentInChildren<Label>()->SetTagsEnabled(false);
}

void ObjectUiText::Render() {
    _text->SetText(State->Text);
}

void SimpleUiTimer::Render() {
    _text->SetText(State->Text);
}

void SimpleUiImageView::Render() {
    KilnUiExtensions::TrySetSprite(_image, State.Sprite);
}

void SimpleRawImageView::Render() {
    KilnUiExtensions::TrySetTexture(_image, State.Texture);
}

void SimpleUiProgressBar::Render() {
    _image->SetFillAmount(State.Percentage);
}

void SimpleUiInput::OnCreated() {
    // The edit is sent but not stored. With `Text` "ab" and "abc" typed, setting an equal state
    // again leaves "abc" standing, while a changed `Dirty` brings "ab" back.
    _input->ValueChanged.Add(
        this, [this](const std::string& text) { UIViewExtensions::Send(*this, State.EventName, text, ""); });
}

void SimpleUiInput::Render() {
    // With a notification, ValueChanged would send this text out as if it had been typed.
    _input->SetTextWithoutNotify(State.Text);
    // Switches the input component alone, whereas `Disabled` hides the whole object in SetState.
    _input->SetEnabled(!State.InputDisabled);
    KilnUiExtensions::TrySetText(_output, State.Text);
    KilnUiExtensions::TrySetText(_outputPlain, State.Text);
}

void FakePlayerCurrencyView::Render() {
    _cost->SetText(NumberExtensions::PrettyString(State.Amount));
}

void NewInfoPanelInfoView::Render() {
    _title->SetText(State.Title);
}
