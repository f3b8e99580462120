#pragma once

#include "engine/scene/Child.h"
#include "ui/views/UIView.h"

#include <string>

class ButtonDelegate;
class Label;
class TextInput;

struct DebugInputButtonViewData {
    /// The subtype of the event that the button sends.
    std::string EventName;
    /// The field's text, in the event's data.
    std::string Count;
    bool Disabled = false;
    /// What the field sets as it is now, shown faintly while nothing is typed.
    std::string Current;

    bool operator==(const DebugInputButtonViewData&) const = default;
};

/// A text field with a button, which sends the state's event with the field's text:
/// `<Row view="DebugInputButtonView" clear-input="true"><TextInput id="Input"/><Button id="Button"/></Row>`.
/// With `clear-input` the field is emptied whenever the view is shown.
class DebugInputButtonView final : public UIView<DebugInputButtonViewData> {
public:
    const std::string& Text() const;

private:
    void Configure(const Markup& markup) override;
    void OnCreated() override;
    void OnEnable() override;
    void Render() override;

    Child<TextInput> _input{"Input"};
    OptionalChild<Label> _current{"Placeholder"};
    Child<ButtonDelegate> _button{"Button"};
    bool _clearInput = false;
};
