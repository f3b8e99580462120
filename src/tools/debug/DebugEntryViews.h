#pragma once

#include "social/teams/dm/DebugInputButtonView.h"
#include "ui/views/UIView.h"

#include <optional>
#include <string>
#include <string_view>

class Button;
class ButtonDelegate;
class Label;
class TextInput;
class Toggle;

/// The whole number that an entry's text holds, blanks around it allowed.
std::optional<int> DebugEntryInteger(std::string_view text);

// The debug panel's entries (the text field with a button is the direct messages' own). Each sends its event to the
// window it lies in, with no event type, and sends nothing outside a window.

struct DebugInputViewData {
    std::string EventName;
    std::string Count;
    /// What the field sets as it is now, shown faintly while nothing is typed.
    std::string Current;

    bool operator==(const DebugInputViewData&) const = default;
};

/// Sends the whole text after every keystroke.
class DebugInputView final : public UIView<DebugInputViewData> {
    void OnCreated() override;
    void Render() override;

    Child<TextInput> _input{"Input"};
    OptionalChild<Label> _current{"Placeholder"};
};

struct DebugToggleViewData {
    std::string EventName;
    bool ToggleOn = false;

    bool operator==(const DebugToggleViewData&) const = default;
};

class DebugToggleView final : public UIView<DebugToggleViewData> {
    void Awake() override;
    void Render() override;

    Child<Toggle> _toggle{"Toggle"};
};

struct DebugToggleNInputViewData {
    std::string EventName;
    std::string Count;
    bool ToggleOn = false;

    bool operator==(const DebugToggleNInputViewData&) const = default;
};

class DebugToggleNInputView final : public UIView<DebugToggleNInputViewData> {
    void Awake() override;
    void Render() override {}

    Child<Toggle> _toggle{"Toggle"};
    Child<TextInput> _inputField{"Input"};
    Child<ButtonDelegate> _button{"Button"};
};

struct DebugMultipleInputViewData {
    std::string EventName;
    std::string FirstCount;
    std::string SecondCount;

    bool operator==(const DebugMultipleInputViewData&) const = default;
};

class DebugMultipleInputView final : public UIView<DebugMultipleInputViewData> {
    void OnCreated() override;
    void Render() override {}

    Child<TextInput> _firstInput{"First"};
    Child<TextInput> _secondInput{"Second"};
    Child<ButtonDelegate> _button{"Button"};
};

struct DebugToggleShieldedViewData {
    bool Shielded = false;

    bool operator==(const DebugToggleShieldedViewData&) const = default;
};

class DebugToggleShielded final : public UIView<DebugToggleShieldedViewData> {
public:
    static constexpr const char* EventToggle = "SHIELDED";

private:
    void Awake() override;
    void Render() override;

    Child<Toggle> _toggle{"Toggle"};
};

/// The event-injection entry: how long the event runs, its type and its stage, whether to send its add-on and to
/// drop every other event. The button sends a copy with the fields' texts and an empty `EventName`.
struct DebugEventViewData {
    std::string EventName;
    std::string Minutes;
    std::string Type;
    std::string Stage;
    bool AddOn = false;
    bool DeleteOthers = false;
    bool Disabled = false;

    bool operator==(const DebugEventViewData&) const = default;
};

class DebugEventView final : public UIView<DebugEventViewData> {
    void OnCreated() override;
    void Render() override {}

    Child<ButtonDelegate> _button{"Button"};
    Child<TextInput> _addMinutes{"Minutes"}, _type{"Type"}, _stage{"Stage"};
    Child<Toggle> _addOnToggle{"AddOn"}, _deleteOthers{"DeleteOthers"};
};

struct DebugStatsViewData {
    std::string Text;

    bool operator==(const DebugStatsViewData&) const = default;
};

class DebugStatsView final : public UIView<DebugStatsViewData> {
    void Render() override;

    Child<Label, true> _text{"Text"};
};
