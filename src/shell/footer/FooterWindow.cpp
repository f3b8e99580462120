/*
 * Passes each part of the footer's state to the child view that draws it, and turns an automation
 * target into a button press. It decides nothing about what a badge shows; that is already settled
 * in the state it receives.
 */
#include "shell/footer/FooterWindow.h"

#include "shell/footer/FooterController.h"
#include "ui/automation/AutomationActions.h"
#include "ui/windows/SectionsState.h"

REGISTER_COMPONENT(FooterWindow);

void FooterWindow::SetState(const ViewData& state) {
    _footerButtonView->SetState(state.FooterButtonData);
    _backgroundView->SetState(state.BackgroundData);
    _additionalButtonView->SetState(state.AdditionalButtonData);
    _spinAmountNotificationView->SetState(state.SpinAmountNotifData);
    _rollAmountNotificationView->SetState(state.RollAmountNotifData);
    _goToSpinBubble->SetState(state.GoToSpinData);
    _spinNotification->SetState(state.SpinNotificationData);
    _notificationView->SetState(state.NotificationData);
    // The bound comes from the state but also indexes the views, so both arrays must keep the same
    // length and order.
    for (size_t i = 0; i < state.TeamsData.size(); ++i)
        _teamsNotificationViews[i]->SetState(state.TeamsData[i]);
    _tradeShopRestockNotif->SetState(state.TradeShopRestockNotifData);
    _menuNotificationView->SetState(state.MenuNotificationData);
    _bingoNotificationView->SetState(state.BingoNotificationData);
    _teamlessNotificationView->SetState(state.TeamlessData);
    _teamTokenAnimation->SetState(state.TeamTokenAnimData);
    _playroomNotification->SetState(state.PlayroomNotificationDatas);
    _footerHighlight->SetState(state.FooterHighlight);
}

std::unique_ptr<IAutomationAction> FooterWindow::GetAction(std::string_view target) {
    // Any other target idles, so a caller gets an action and not null.
    if (target != "VILLAGE" && target != "SPINNER")
        return std::make_unique<IdleAction>();
    // Sections index the row directly, so its buttons must stand in SectionIndex order.
    const int index = target == "VILLAGE" ? SectionIndex::AltBuilding : SectionIndex::MainMechanic;
    return std::make_unique<PressOnProp>(_footerButtonView->Buttons->Elements()[index]->Object());
}
