/*
 * Keeps the whole debug panel in one _state object and pushes it to the window, which hands each
 * part to the view that draws it. The constructor sets what stays fixed, binding the window
 * connects the handlers, and opening refreshes the values before the first push. Changing page
 * only flips the Disabled flags and rebuilds or drops the task list, then pushes the same state
 * again.
 */
#include "tools/debug/DebugController.h"

#include "engine/di/Service.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(DebugController);
REGISTER_COMPONENT(DebugWindow);
REGISTER_COMPONENT(DebugCurrencyView);
REGISTER_COMPONENT(DebugActivateView);
REGISTER_WINDOW_KIND(Debug, {.ScreenPiece = true});

void DebugWindow::SetState(const ViewData& state) {
    _currencyView->SetState(state.CurrencyData);
    _activateView->SetState(state.ActivateData);
    _miscView->SetState(state.MiscData);
    // ScenovaData belongs to the fourth page, index 3 in ShowPage, and its view is the one called
    // _extraView.
    _extraView->SetState(state.ScenovaData);
    _prevPage->SetState(state.PrevPageData);
    _nextPage->SetState(state.NextPageData);
}

void DebugCurrencyView::Render() {
    _coins->SetState(State.CoinData);
    _tickets->SetState(State.TicketsData);
    _gems->SetState(State.GemData);
    _energy->SetState(State.EnergyData);
    _goldenPieces->SetState(State.GoldenPieceData);
    _teamTokens->SetState(State.TeamTokenData);
    _tornados->SetState(State.TornadoData);
    _carSpeedups->SetState(State.CarSpeedupData);
    _mrMaxTokens->SetState(State.MrMaxTokenData);
    _buildTokens->SetState(State.BuildTokensData);
    _goldBars->SetState(State.GoldBarData);
    _wheelTickets->SetState(State.WheelTokenData);
    _playerXp->SetState(State.PlayerXpData);
    _superUndo->SetState(State.SuperUndoData);
    _undo->SetState(State.UndoData);
    _shuffle->SetState(State.ShuffleData);
    _goods->SetState(State.GoodsData);
    _supplies->SetState(State.SupplyData);
    _vipDeposit->SetState(State.VipDepositData);
}

DebugController::DebugController() {
    DebugCurrencyViewData& currency = _state.CurrencyData;
    currency.CoinData.EventName = "COINS_CHANGED";
    currency.TicketsData.EventName = "TICKETS_CHANGED";
    currency.GemData.EventName = "GEMS_CHANGED";
    currency.EnergyData.EventName = "ENERGY_CHANGED";
    currency.GoldenPieceData.EventName = "GOLDEN_PIECE_CHANGED";
    currency.TeamTokenData.EventName = "TEAMTOKEN_CHANGED";
    currency.TornadoData.EventName = "TORNADO_CHANGED";
    currency.CarSpeedupData.EventName = "CAR_SPEEDUP_CHANGED";
    currency.MrMaxTokenData.EventName = "MR_MAX_CHANGED";
    currency.BuildTokensData.EventName = "BUILD_TOKENS_CHANGED";
    currency.GoldBarData.EventName = "GOLD_BAR_CHANGED";
    // Event names don't always follow the field names, as here and with ShuffleData's
    // "WILD_CARD_CHANGED", so search for the string itself when tracing a handler.
    currency.WheelTokenData.EventName = "RUBY_CHANGED";
    currency.PlayerXpData.EventName = "PLAYER_XP_CHANGED";
    currency.SuperUndoData.EventName = "SUPER_UNDO_CHANGED";
    currency.UndoData.EventName = "UNDO_CHANGED";
    currency.ShuffleData.EventName = "WILD_CARD_CHANGED";
    currency.GoodsData.EventName = "GOODS_CHANGED";
    currency.SupplyData.EventName = "SUPPLIES_CHANGED";
    currency.VipDepositData.EventName = "DEPOSIT_VIP";
    // The same flags that ShowPage(0) would leave: only the currency page is not disabled here.
    _state.ActivateData.Disabled = true;
    _state.MiscData.Disabled = true;
    _state.ScenovaData.Disabled = true;
}

void DebugController::OnWindowBound() {
    On("PREV_PAGE", &DebugController::PrevPage);
    On("NEXT_PAGE", &DebugController::NextPage);
    SubscribeCurrencyPage();
    // Besides window events, this listens on the signal bus for LoadCompletedSignal, which
    // finishes an event start once the reload is done.
    SubscribeActivatePage();
    SubscribeProgressPage();
    SubscribeToolsPage();
    SubscribeStoryPage();
}

void DebugController::OnOpen() {
    // Both calls come before SetState, so anything they write into _state reaches the window in
    // this same push.
    ShowCurrentValues();
    FillInformation();
    SetState(_state);
}

void DebugController::ShowPage(int page) {
    // A page beyond either end stops at that end instead of wrapping: -1 gives page 0. The flags
    // below compare with the clamped index, so one page is enabled at a time.
    _pageIndex = std::clamp(page, 0, PageCount - 1);
    _state.CurrencyData.Disabled = _pageIndex != 0;
    _state.ActivateData.Disabled = _pageIndex != 1;
    _state.MiscData.Disabled = _pageIndex != 2;
    _state.ScenovaData.Disabled = _pageIndex != 3;
    // The task list exists only while its page is shown. Leaving the page releases it, and coming
    // back builds a new one.
    if (_pageIndex == 3)
        _state.ScenovaData.ItemGroupData = BuildTaskList();
    else
        _state.ScenovaData.ItemGroupData.reset();
    // Pushed once all flags are settled, so the window never gets a state with two pages enabled.
    SetState(_state);
}
