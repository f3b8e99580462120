/*
 * Defines the switch and the one-button row that settings pages are built from, with the data that
 * travels down to them and comes back with a press.
 */
#pragma once

#include "ui/views/UIGroupView.h"

class ButtonDelegate;

enum class ToggleType {
    RaidNotifications,
    GeneralNotifications,
    Music,
    NewsLetter,
    Sound,
    Analytics,
    Advertising,
    Vibration
};

struct SettingsToggleViewData {
    bool On = false;
    // Tells the receiver which switch was pressed. The default is a real switch, so data made
    // without a type would act as raid notifications.
    ToggleType Type = ToggleType::RaidNotifications;
    bool Disabled = false;

    bool operator==(const SettingsToggleViewData&) const = default;
};

/// A switch that only reports presses, with its state: its controller decides what it shows.
class SettingsToggleView final : public UIView<SettingsToggleViewData> {
public:
    static constexpr const char* EventButtonPressed = "TOGGLE";

    // What the switch last rendered; it does not change on a press.
    bool IsOn = false;

private:
    void OnCreated() override;
    void Render() override;

    Child<SceneObject> _on{"On"};
    Child<SceneObject> _off{"Off"};
    Child<ButtonDelegate> _button;
};

struct SettingsViewData {
    // The event that the row sends, with this whole struct as its content.
    std::string EventId;

    bool operator==(const SettingsViewData&) const = default;
};

/// A row that is one button.
class SettingsView final : public UIView<SettingsViewData> {
    void OnCreated() override;
    void Render() override {}

    Child<ButtonDelegate> _button;
};

class SettingsRow final : public UIGroupView<SettingsViewData> {};
