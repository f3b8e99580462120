#pragma once

#include "engine/render/Sprite.h"
#include "ui/views/ObjectUIView.h"

class Image;
class Label;
class TextInput;

// Views of one value each. They use the nearest label or image on or below their object, unless an id is given.

struct SimpleUiTextViewData {
    std::string Text;
    bool Disabled = false;

    bool operator==(const SimpleUiTextViewData&) const = default;
};

class SimpleUiText : public UIView<SimpleUiTextViewData> {
    void Render() override;
    Child<Label> _text;
};

/// Shows its text as it stands, without reading tags in it.
class SimpleUiTextAlt : public SimpleUiText {
    void OnCreated() override;
};

struct ObjectUiTextViewData : ObjectViewData {
    std::string Text;
};

class ObjectUiText : public ObjectUIView<ObjectUiTextViewData> {
    void Render() override;
    Child<Label> _text;
};

/// Hidden until it is given a time.
struct SimpleUiTimerViewData : ObjectViewData {
    explicit SimpleUiTimerViewData(std::string text = "", bool disabled = true)
        : ObjectViewData{disabled}, Text(std::move(text)) {}

    std::string Text;
};

class SimpleUiTimer : public ObjectUIView<SimpleUiTimerViewData> {
    void Render() override;
    Child<Label> _text;
};

struct SimpleUiImageViewData {
    SpritePtr Sprite;
    bool Disabled = false;

    bool operator==(const SimpleUiImageViewData&) const = default;
};

class SimpleUiImageView : public UIView<SimpleUiImageViewData> {
    void Render() override;
    Child<Image> _image;
};

struct SimpleRawImageViewData {
    std::shared_ptr<::Texture> Texture;

    bool operator==(const SimpleRawImageViewData&) const = default;
};

class SimpleRawImageView : public UIView<SimpleRawImageViewData> {
    void Render() override;
    Child<Image> _image;
};

struct SimpleUiProgressBarViewData {
    /// From 0 to 1.
    float Percentage = 0;
    bool Disabled = false;

    bool operator==(const SimpleUiProgressBarViewData&) const = default;
};

class SimpleUiProgressBar : public UIView<SimpleUiProgressBarViewData> {
    void Render() override;
    Child<Image> _image{"Fill"};
};

struct SimpleUiInputViewData {
    /// The subtype of the event that carries the text after each edit.
    std::string EventName;
    std::string Text;
    /// Changing it forces a render, which puts `Text` back over what was typed.
    int Dirty = 0;
    bool InputDisabled = false;
    bool Disabled = false;

    bool operator==(const SimpleUiInputViewData&) const = default;
};

class SimpleUiInput : public UIView<SimpleUiInputViewData> {
    void OnCreated() override;
    void Render() override;

    Child<TextInput> _input;
    OptionalChild<Label> _output{"Output"};
    OptionalChild<Label> _outputPlain{"OutputPlain"};
};

struct FakePlayerCurrencyViewData {
    int64_t Amount = 0;

    bool operator==(const FakePlayerCurrencyViewData&) const = default;
};

class FakePlayerCurrencyView : public UIView<FakePlayerCurrencyViewData> {
    void Render() override;
    Child<Label> _cost;
};

struct NewInfoPanelInfoViewData {
    std::string Title;
    bool Disabled = false;

    bool operator==(const NewInfoPanelInfoViewData&) const = default;
};

class NewInfoPanelInfoView : public UIView<NewInfoPanelInfoViewData> {
    void Render() override;
    Child<Label> _title;
};
