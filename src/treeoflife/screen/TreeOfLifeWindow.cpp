/*
 * Passes each part of the screen's state to the child view that shows it, with no decisions of its
 * own.
 */
#include "treeoflife/screen/TreeOfLifeWindow.h"

REGISTER_COMPONENT(TreeOfLifeWindow);

void TreeOfLifeWindow::SetState(const ViewData& state) {
    _fields->SetState(state.ProgressData);
    _specialDeal->SetState(state.SpecialDealButtonData);
    _carsLeft->SetState(state.CarsLeftTextData);
    _goodsTimeLeft->SetState(state.GoodsTimeLeftData);
    _generalInfo->SetState(state.GeneralInfoTextData);
    // The controller leaves this part at its default, so the button looks the same in every
    // update.
    _visitFriends->SetState(state.VisitFriendsButtonData);
    _tradeGoods->SetState(state.TradeGoodsButtonData);
    _sandStorm->SetState(state.SandStormData);
    _closed->SetState(state.ClosedData);
    _collectGoodsText->SetState(state.CollectGoodsTextData);
    _inactiveRefresh->SetState(state.InactiveRefreshButton);
}
