/*
 * Passes the header's state from HeaderController's window down to the single views.
 * HeaderCommonViews serves the parts that every layout has, and HeaderWindow adds lives, build
 * tokens and the menu.
 */
#include "shell/header/HeaderWindow.h"

#include "shell/header/HeaderController.h"
#include "ui/events/ButtonDelegate.h"

REGISTER_COMPONENT(HeaderWindow);

// Can be const because it changes no member here and only forwards each part to its child.
void HeaderCommonViews::SetState(const HeaderCommonViewData& state) const {
    _coins->SetState(state.CoinsData);
    _user->SetState(state.UserData);
    _tickets->SetState(state.TicketsData);
    _coinAnimationView->SetState(state.CoinAnimationData);
    _nameChangeView->SetState(state.NameChangeButtonData);
    _profileNotificationNew->SetState(state.ProfileNotificationData);
    _trophyNotification->SetState(state.TrophyNotificationData);
    _coinsVisualAnimationView->SetState(state.CoinsVisualAnim);
    _canvasView->SetState(state.CanvasView);
}

void HeaderWindow::SetState(const ViewData& state) {
    _common.SetState(state);
    _energyHeaderView->SetState(state.EnergyData);
    _buidtTokenHeaderView->SetState(state.BuildTokenData);
    _menuNotif->SetState(state.MenuNotification);
    _menuButton->SetState(state.MenuButton);
    _emptyMenuButton->SetState(state.EmptyMenuButton);
}
