#pragma once

#include "ui/views/ObjectUIView.h"
#include "ui/views/RefreshUIView.h"
#include "ui/widgets/NotificationViews.h"

class ButtonDelegate;

// Buttons whose event is named by their data. Each event carries that data.

struct SimpleUiButtonViewData {
    std::string EventId;
    bool Disabled = false;

    bool operator==(const SimpleUiButtonViewData&) const = default;
};

class SimpleUiButton : public UIView<SimpleUiButtonViewData> {
    void OnCreated() override;
    void Render() override {}

    Child<ButtonDelegate> _button;
};

struct ButtonWithTextViewData {
    std::string EventId;
    std::string ButtonText;
    bool Disabled = false;

    bool operator==(const ButtonWithTextViewData&) const = default;
};

class ButtonWithText : public UIView<ButtonWithTextViewData> {
    void OnCreated() override;
    void Render() override;

    Child<ButtonDelegate> _button;
};

struct SimpleUiPlusMinusButtonViewData {
    std::string MinusEventId;
    std::string PlusEventId;
    std::string SelectionText;
    bool Disabled = false;

    bool operator==(const SimpleUiPlusMinusButtonViewData&) const = default;
};

class SimpleUiPlusMinusButton : public UIView<SimpleUiPlusMinusButtonViewData> {
    void OnCreated() override;
    void Render() override;

    Child<ButtonDelegate> _minus{"Minus"};
    Child<ButtonDelegate> _plus{"Plus"};
    Child<Label> _selection{"Selection"};
};

struct PriceButtonWithTextViewData {
    int64_t Cost = 0;
    std::string ButtonText;
    /// In a click's event: where the coin is on screen.
    Vec2 Position;
    int Type = 0;
    bool Disabled = false;

    bool operator==(const PriceButtonWithTextViewData&) const = default;
};

/// For the kit's <Button> with a price.
class PriceButtonWithText : public UIView<PriceButtonWithTextViewData> {
public:
    static constexpr const char* ClickEvent = "PRICE_BUTTON_WITH_TEXT";

    ViewData WithPosition() const;

private:
    void OnCreated() override;
    void Render() override;

    Child<ButtonDelegate> _button;
    Child<Label> _currencyText{"Price"};
    OptionalChild<Label> _buttonAdditionalText{"Text"};
    Child<SceneObject> _coinImage{"Currency"};
};

struct CloseButtonViewData {
    bool Disabled = false;

    bool operator==(const CloseButtonViewData&) const = default;
};

/// A close button that its window's state can hide. It sends the event itself, so the kit's <CloseButton> takes
/// `event=""` beside it.
class CloseButtonView : public UIView<CloseButtonViewData> {
public:
    static constexpr const char* EventCloseClicked = "CLOSE";

private:
    void OnCreated() override;
    void Render() override {}

    Child<ButtonDelegate> _button;
};

struct NeedsUpdateViewData : ObjectViewData {};

/// Stands in for content that only a newer version of the game can show. Its button sends "UPDATE_GAME".
class NeedsUpdateView : public ObjectUIView<NeedsUpdateViewData> {
    void OnCreated() override;
    void Render() override {}

    Child<ButtonDelegate> _updateButton;
};

struct ButtonWithNotificationViewData : ObjectViewData {
    SimpleUiButtonViewData ButtonViewData;
    std::shared_ptr<BubbleNotificationViewData> NotificationViewData;
};

class ButtonWithNotificationView : public RefreshUIView<ButtonWithNotificationViewData> {
public:
    void SetState(const std::shared_ptr<ViewData>& state) override;

private:
    void Render() override;

    Child<SimpleUiButton> _button;
    Child<BubbleNotificationView> _notificationView;
};
