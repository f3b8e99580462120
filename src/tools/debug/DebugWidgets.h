#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Child.h"
#include "ui/views/UIView.h"

class ButtonDelegate;
class Library;
class SlotSpinResultDealer;
class TextInput;
struct Upgrades;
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

/// A field and its button over one number of the saved village: the field shows the number when the view shows,
/// and a tap sets the typed one.
class DebugVillageNumberView : public UIView<DebugWidgetViewData> {
protected:
    /// What the field starts from; `upgrades` is null while nothing is saved.
    virtual int64_t Current(const Upgrades* upgrades) const = 0;
    virtual void Set(Library& data, VillageController& village, int number) const = 0;

private:
    void OnCreated() final;
    void OnEnable() final;
    void Render() override {}

    Child<ButtonDelegate> _prepareSpinButton{"Button"};
    Child<TextInput> _input{"Input"};
    Inject<Library> _data;
    Inject<VillageController> _villageController;
};

/// Shows the units' average level, and sets every unit to the typed one.
class DebugUnitLevelView final : public DebugVillageNumberView {
    int64_t Current(const Upgrades* upgrades) const override;
    void Set(Library& data, VillageController& village, int level) const override {
        DebugVillage::SetUnitLevels(data, village, level);
    }
};

/// Shows the village's level, and sets the typed one.
class DebugVillageLevelView final : public DebugVillageNumberView {
    int64_t Current(const Upgrades* upgrades) const override;
    void Set(Library& data, VillageController& village, int level) const override {
        DebugVillage::SetVillageLevel(data, village, level);
    }
};
