/*
 * Fills the country popup once per bound window and turns a pressed row into a RegionChosenSignal.
 * OnWindowBound raises a flag that OnOpen spends, so later openings return early and keep the rows
 * already built. Both a choice and the close button end in ClosePopup.
 */
#include "social/teams/regions/RegionSelectorController.h"

#include "social/teams/edit/TeamEditSignals.h"
#include "social/teams/regions/Countries.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(RegionSelectorController);
REGISTER_WINDOW_KIND(RegionSelector, {.SubPopup = true});

namespace {

std::shared_ptr<RegionEntryViewData> Row(std::string title, std::string code) {
    auto row = std::make_shared<RegionEntryViewData>();
    row->Title = std::move(title);
    row->Code = std::move(code);
    return row;
}

} // namespace

void RegionSelectorController::OnWindowBound() {
    _once = true;
    On(EventClose, &RegionSelectorController::ClosePopup);
    On(RegionEntry::EventSelect, &RegionSelectorController::OnSelectRegionPressed);
}

void RegionSelectorController::OnOpen() {
    if (!std::exchange(_once, false))
        return;
    RegionSelectorWindowViewData state{.ButtonCloseData{EventClose}};
    // These rows are separate objects from the ones the table loop makes, so US yields two
    // entries, and pressing either one sends the code US.
    for (const std::string_view code : Countries::DuplicatedAtTheTop)
        state.RegionEntryGroupData.push_back(Row(_countries->TryGetCountryByCode(code), std::string(code)));
    for (const Countries::Country& country : _countries->CountriesByCode)
        state.RegionEntryGroupData.push_back(Row(std::string(country.Name), std::string(country.Code)));
    SetState(state);
}

void RegionSelectorController::OnSelectRegionPressed(const std::shared_ptr<RegionEntryViewData>& entry) {
    _signal->Fire(RegionChosenSignal{entry});
    ClosePopup();
}

void RegionSelectorController::ClosePopup() {
    _orchestrator->Close<RegionSelectorController>();
}
