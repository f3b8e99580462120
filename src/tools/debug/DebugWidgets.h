#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Child.h"
#include "ui/views/UIView.h"

class ButtonDelegate;
class Library;
class SlotSpinResultDealer;
class TextInput;
class VillageController;

/// What the village's cheats change in the saved village.
namespace DebugVillage {
void SetUnitLevels(Library& data, VillageController& village, int level);
void SetVillageLevel(Library& data, VillageController& village, int level);
} // namespace DebugVillage

// Debug widgets that act by themselves, without the panel: a window's template may hold any of them.

struct DebugWidgetViewData {
    bool operator==(const DebugWidgetViewData&) const = default;
};

/// Forces the slot machine's next spin, by the digits of its field, once.
class DebugSpinnerView final : public UIView<DebugWidgetViewData> {
    void OnCreated() override;
    void Render() override {}

    Child<ButtonDelegate> _prepareSpinButton{"Button"};
    Child<TextInput> _input{"Input"};
    Inject<SlotSpinResultDealer> _dealer;
};

/// Shows the units' average level, and sets every unit to the typed one.
class DebugUnitLevelView final : public UIView<DebugWidgetViewData> {
    void OnCreated() override;
    void OnEnable() override;
    void Render() override {}

    Child<ButtonDelegate> _prepareSpinButton{"Button"};
    Child<TextInput> _input{"Input"};
    Inject<Library> _data;
    Inject<VillageController> _villageController;
};

/// Shows the village's level, and sets the typed one.
class DebugVillageLevelView final : public UIView<DebugWidgetViewData> {
    void OnCreated() override;
    void OnEnable() override;
    void Render() override {}

    Child<ButtonDelegate> _prepareSpinButton{"Button"};
    Child<TextInput> _input{"Input"};
    Inject<Library> _data;
    Inject<VillageController> _villageController;
};
