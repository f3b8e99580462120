/*
 * Lets a tester type a number into a small field and apply it to the next spin or to the saved
 * village. Each button handler parses its field first and does nothing when the text is not
 * accepted. The village widgets share one base, which fills the field on show and passes the typed
 * number to the DebugVillage functions; these change the saved upgrades and then refresh the unit
 * views.
 */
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
    // The refresh follows the writes, so the views are updated from the new levels.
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

void DebugVillageNumberView::OnCreated() {
    _prepareSpinButton->Clicked.Add(this, [this] {
        if (const std::optional<int> number = DebugEntryInteger(_input->Text()))
            Set(*_data, *_villageController, *number);
    });
}

void DebugVillageNumberView::OnEnable() {
    const auto upgrades = _data->Get<Upgrades>();
    // The text is set without a notification, so filling the field does not count as typing.
    _input->SetTextWithoutNotify(std::to_string(Current(upgrades.get())));
}

int64_t DebugUnitLevelView::Current(const Upgrades* upgrades) const {
    int64_t sum = 0;
    for (const UnitState& unit : upgrades ? upgrades->Units : std::vector<UnitState>{})
        sum += unit.Level;
    const size_t count = upgrades ? upgrades->Units.size() : 0;
    // Integer division drops the fraction: levels 2, 3 and 3 sum to 8 and show as 2. No units
    // gives 0 instead of a division by zero.
    return count ? sum / static_cast<int64_t>(count) : 0;
}

int64_t DebugVillageLevelView::Current(const Upgrades* upgrades) const {
    return upgrades ? upgrades->VillageLevel : 0;
}
