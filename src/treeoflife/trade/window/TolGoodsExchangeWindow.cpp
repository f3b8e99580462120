/*
 * Hands the pieces of the market window's state to the child views that show them, without keeping
 * or changing anything on the way.
 */
#include "treeoflife/trade/window/TolGoodsExchangeWindow.h"

REGISTER_COMPONENT(TolGoodsExchangeWindow);

void TolGoodsExchangeWindow::SetState(const ViewData& state) {
    _goodsTab->SetState(state.GoodsExchangeButtonData);
    _goldTab->SetState(state.GoldExchangeButtonData);
    _goods->SetState(state.GoodsViewData);
    _gold->SetState(state.GoldExchangeViewData);
    _getMore->SetState(state.GetMoreButtonData);
    _refreshTime->SetState(state.RefreshTimeData);
}
