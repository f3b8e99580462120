#include "tools/debug/DebugWidgets.h"

#include "data/Library.h"
#include "data/profile/Upgrades.h"
#include "engine/widgets/TextInput.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "game/spinner/SpinData.h"
#include "tools/debug/DebugEntryViews.h"
#include "tools/debug/DebugSpinReading.h"
#include "ui/events/ButtonDelegate.h"

#include <string>

REGISTER_COMPONENT(DebugSpinnerView);
REGISTER_COMPONENT(DebugUnitLevelView);
REGISTER_COMPONENT(DebugVillageLevelView);

void DebugVillage::SetUnitLevels(Library& data, int level) {
    const auto upgrades = data.Get<Upgrades>();
    if (!upgrades)
        return;
    for (UnitState& unit : upgrades->Units)
        unit.Level = level;
    // TODO(village): the village screen shows its units again (`UpdateUnitViews(true)`)
}

void DebugVillage::SetVillageLevel(Library& data, int level) {
    if (const auto upgrades = data.Get<Upgrades>())
        upgrades->VillageLevel = level;
    // TODO(village): the village screen shows its units again (`UpdateUnitViews(true)`)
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
            DebugVillage::SetUnitLevels(*_data, *level);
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
            DebugVillage::SetVillageLevel(*_data, *level);
    });
}

void DebugVillageLevelView::OnEnable() {
    const auto upgrades = _data->Get<Upgrades>();
    _input->SetTextWithoutNotify(std::to_string(upgrades ? upgrades->VillageLevel : 0));
}
