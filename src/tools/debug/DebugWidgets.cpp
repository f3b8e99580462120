#include "tools/debug/DebugWidgets.h"

#include "data/Library.h"
#include "data/profile/Upgrades.h"
#include "engine/widgets/TextInput.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "game/spinner/SpinData.h"
#include "game/village/screen/VillageController.h"
#include "tools/debug/DebugEntryViews.h"
#include "tools/debug/DebugSpinReading.h"
#include "ui/events/ButtonDelegate.h"

#include <string>

REGISTER_COMPONENT(DebugSpinnerView);
REGISTER_COMPONENT(DebugUnitLevelView);
REGISTER_COMPONENT(DebugVillageLevelView);

void DebugVillage::SetUnitLevels(Library& data, VillageController& village, int level) {
    const auto upgrades = data.Get<Upgrades>();
    if (!upgrades)
        return;
    for (UnitState& unit : upgrades->Units)
        unit.Level = level;
    village.UpdateUnitViews(true);
}

void DebugVillage::SetVillageLevel(Library& data, VillageController& village, int level) {
    const auto upgrades = data.Get<Upgrades>();
    if (!upgrades)
        return;
    upgrades->VillageLevel = level;
    village.UpdateUnitViews(true);
}

void DebugSpinnerView::OnCreated() {
    _prepareSpinButton->Clicked.Add(this, [this] {
        if (const std::optional<SpinData> spin = DebugSpinReading::Digits(_input->Text()))
            _dealer->SetTest(*spin, false);
    });
}

void DebugUnitLevelView::OnCreated() {
    _prepareSpinButton->Clicked.Add(this, [this] {
        if (const std::optional<int> level = DebugEntryInteger(_input->Text()))
            DebugVillage::SetUnitLevels(*_data, *_villageController, *level);
    });
}

void DebugUnitLevelView::OnEnable() {
    const auto upgrades = _data->Get<Upgrades>();
    int64_t sum = 0;
    for (const UnitState& unit : upgrades ? upgrades->Units : std::vector<UnitState>{})
        sum += unit.Level;
    const size_t count = upgrades ? upgrades->Units.size() : 0;
    _input->SetTextWithoutNotify(std::to_string(count ? sum / static_cast<int64_t>(count) : 0));
}

void DebugVillageLevelView::OnCreated() {
    _prepareSpinButton->Clicked.Add(this, [this] {
        if (const std::optional<int> level = DebugEntryInteger(_input->Text()))
            DebugVillage::SetVillageLevel(*_data, *_villageController, *level);
    });
}

void DebugVillageLevelView::OnEnable() {
    const auto upgrades = _data->Get<Upgrades>();
    _input->SetTextWithoutNotify(std::to_string(upgrades ? upgrades->VillageLevel : 0));
}
