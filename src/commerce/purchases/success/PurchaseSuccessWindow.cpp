/*
 * Passes the popup's view data on to its child views and draws each item as an amount with an
 * icon.
 */
#include "commerce/purchases/success/PurchaseSuccessWindow.h"

#include "commerce/purchases/success/PurchaseSuccessController.h"
#include "economy/rewards/CurrencyIconView.h"
#include "engine/ui/Label.h"
#include "ui/automation/AutomationActions.h"

REGISTER_COMPONENT(PurchaseSuccessItem);
REGISTER_COMPONENT(PurchaseSuccessItemGroup);
REGISTER_COMPONENT(PurchaseSuccessView);
REGISTER_COMPONENT(PurchaseSuccessWindow);

void PurchaseSuccessItem::Render() {
    _amount->SetText(State.Text);
    // Only these two types use the sprite supplied by the controller; for others State.Icon is
    // ignored and the icon is chosen by type.
    if (State.Type == CurrencyType::None || State.Type == CurrencyType::TornadoToken)
        _icon->Show(State.Icon);
    else
        _icon->Show(IconAsset::SpecialOfferIcon(State.Type));
}

void PurchaseSuccessWindow::SetState(const ViewData& state) {
    _collect->SetState(state.RewardData);
    _items->SetState(state.SuccessItemDatas);
}

// The target name is not looked at: automation gets a press on the collect button whatever it asks
// for.
std::unique_ptr<IAutomationAction> PurchaseSuccessWindow::GetAction(std::string_view target) {
    return std::make_unique<PressOnProp>(_collect->Object());
}
