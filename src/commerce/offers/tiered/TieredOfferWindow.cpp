/*
 * Passes the window's state down: the loader takes its part directly, the rest goes to the layout
 * that the theme's number selects, which splits it between tickets and header.
 */
#include "commerce/offers/tiered/TieredOfferWindow.h"

#include "commerce/offers/OfferAutomation.h"
#include "commerce/offers/tiered/TieredOfferController.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(TieredOfferHeaderView);
REGISTER_COMPONENT(TieredOfferItemGroup);
REGISTER_COMPONENT(TieredOfferViewMain);
REGISTER_COMPONENT(TieredOfferWindow);

void TieredOfferHeaderView::Render() {
    _title->SetText(State.Title);
    _info->SetText(State.Info);
    _timerView->SetState(State.TimeViewData);
}

void TieredOfferViewMain::SetState(const TieredOfferMainViewData& state) {
    _groupView->SetState(state.EntryData);
    _headerView->SetState(state.HeaderData);
}

void TieredOfferWindow::SetState(const ViewData& state) {
    _loader->SetState(state.Loader);
    // Without a layout for the number this is null and the tickets are skipped, while the loader
    // above has already been updated.
    if (TieredOfferViewMain* layout = _offerViews.Show(state.Theme.PopupBlueprint, *_layouts, *this))
        layout->SetState(state.Main);
}

std::unique_ptr<IAutomationAction> TieredOfferWindow::GetAction(std::string_view target) {
    return OfferAutomation::GetAction(Object(), target);
}
