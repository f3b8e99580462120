/*
 * Puts the offer pages on screen: the window passes its entries to a group, each page picks a
 * layout by blueprint id, and a change of focus goes out as an event of the window.
 */
#include "commerce/offers/popup/SpecialOfferWindow.h"

#include "commerce/offers/OfferAutomation.h"
#include "commerce/offers/popup/SpecialOfferController.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(SpecialOfferMainView);
REGISTER_COMPONENT(SpecialOfferGroupView);
REGISTER_COMPONENT(SpecialOfferWindow);

void SpecialOfferMainView::Render() {
    // `Show` can return null, and then there is no layout to give the state to.
    if (SpecialOfferView* layout = _offerViews.Show(State.SpecialOfferData.BlueprintId, Object(), *FindWindow()))
        layout->SetState(State.SpecialOfferData);
}

void SpecialOfferWindow::OnCreated() {
    WiredWindow::OnCreated();
    _groupView->ChangedFocus.Add(this, [this](int page) { UIViewExtensions::Send(*this, EventFocusChanged, page); });
}

void SpecialOfferWindow::SetState(const ViewData& state) {
    // The pages come first, because the focus is an index into them.
    _groupView->SetState(state.EntryData);
    _groupView->Focus(state.FocusAt);
}

std::unique_ptr<IAutomationAction> SpecialOfferWindow::GetAction(std::string_view target) {
    return OfferAutomation::GetAction(Object(), target);
}
