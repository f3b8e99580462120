/*
 * Feeds the tree's boost popups: a controller gathers balances, texts and prices from the services
 * into a view data struct, and SetState spreads that struct over the window's widgets. Clicks
 * travel the other way, as named events bound in OnWindowBound, and end in a call to the service.
 * If the service refuses a refresh or a boost, the popup stays open. With no speed-up left, the
 * use click leads to the shop instead. The two "out of" popups fill a fresh local state on opening
 * and close again if the helper yields no offers.
 */
#include "treeoflife/windows/refresh/TolRefreshWindows.h"

#include "commerce/shop/CommerceService.h"
#include "commerce/shop/CommerceTarget.h"
#include "commerce/shop/window/ShopController.h"
#include "commerce/shop/window/ShopGroupItem.h"
#include "core/extensions/NumberExtensions.h"
#include "core/threading/AsyncProcessor.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/ui/Label.h"
#include "treeoflife/TolService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

// A declaration is enough here, since the type serves only as the template argument that tells the
// orchestrator which window to close.
class TreeOfLifeController;

REGISTER_SERVICE(TolRefreshGoodsController);
REGISTER_WINDOW_KIND(TolRefreshGoods, {.SubPopup = true, .Dimmed = false});
REGISTER_SERVICE(TolSpeedIncreaseController);
REGISTER_WINDOW_KIND(TolSpeedIncrease, {.SubPopup = true, .Dimmed = false});
REGISTER_SERVICE(TolOutOfTornadoController);
REGISTER_WINDOW_KIND(TolOutOfTornado, {.PopupRank = 14, .SubPopup = true, .BackCloses = false, .Dimmed = false});
REGISTER_SERVICE(TolOutOfSpeedIncreaseController);
REGISTER_WINDOW_KIND(TolOutOfSpeedIncrease, {.PopupRank = 15, .SubPopup = true, .BackCloses = false, .Dimmed = false});
REGISTER_COMPONENT(TolRefreshGoodsWindow);
REGISTER_COMPONENT(TolSpeedIncreaseWindow);
REGISTER_COMPONENT(TolOutOfTornadoWindow);
REGISTER_COMPONENT(TolOutOfSpeedIncreaseWindow);

void TolRefreshGoodsController::OnWindowBound() {
    On("CLOSE", [this] { _orchestrator->Close<TolRefreshGoodsController>(); });
    On(EventRefreshClicked, [this] {
        if (_tolService->TryRefreshResources())
            _orchestrator->Close<TolRefreshGoodsController>();
    });
}

// Runs on opening and again on each update, so the token count, the free state and the price
// follow changes made while the window is open. It rewrites every part it depends on, because
// _state lives on between calls.
void TolRefreshGoodsController::SetViewData() {
    const bool free = _tolService->IsRefreshFree();
    const int64_t tokens = _currency->GetCount(CurrencyType::TornadoToken);
    // Asks whether the shop has an item for a single token; only its presence counts here, not its
    // price.
    const bool shopItem = _commerce->GetShopItem(PlayerCurrency(CurrencyType::TornadoToken, 1)).has_value();
    _state.AvailableData = {Localize("TornadosLeft") + " " + NumberExtensions::PrettyString(tokens, 1000), free};
    // A free tornado says so, also where the shop sells no tokens: its price would not be charged.
    if (shopItem || free) {
        // Label and price exclude each other: this branch disables the price view, the other one
        // disables the label.
        _state.ButtonLabel = {Localize(free ? "FreeUse" : "UseNow"), false};
        _state.ButtonText = {.Disabled = true};
    } else {
        _state.ButtonLabel = {"", true};
        const auto cost = _commerce->GetCost(CommerceTarget::TornadoRefresh());
        // Without a known cost the price view gets an empty currency and is disabled, so no
        // made-up price appears.
        _state.ButtonText = {.Currency = cost.value_or(PlayerCurrency()), .Disabled = !cost};
    }
    SetState(_state);
}

void TolRefreshGoodsWindow::SetState(const ViewData& state) {
    _button->SetState(state.RefreshButtonData);
    _available->SetState(state.AvailableData);
    _price->SetState(state.ButtonText);
    _label->SetState(state.ButtonLabel);
}

void TolSpeedIncreaseController::Open(const std::any& parameters) {
    // The pointer form of any_cast gives null for a parameter of another type instead of throwing,
    // so such a call leaves the flag as it was.
    if (const bool* through = std::any_cast<bool>(&parameters))
        _throughAssignCars = *through;
    WiredController::Open(parameters);
}

void TolSpeedIncreaseController::OnWindowBound() {
    On("CLOSE", [this] { _orchestrator->Close<TolSpeedIncreaseController>(); });
    On(EventUseClicked, &TolSpeedIncreaseController::Use);
    On(EventAddMoreClicked, [] {});
}

void TolSpeedIncreaseController::OnOpen() {
    const TolServiceSettings& settings = *_settings;
    // The setting is a fraction and the text wants a whole percentage: 0.5 becomes 50. The cast
    // drops any remaining decimals.
    _state.SpeedInfoData.Text = Localize("TolSpeedupCarsSubtitle", static_cast<int>(settings.CarSpeedupValue * 100));
    _state.SpeedHintData.Text = Localize("TolSpeedupCarsHint", settings.CarSpeedupTimeHours);
    const int left = _tolService->GetCarSpeedupsLeft();
    _state.AmountLeftData.Text = std::to_string(left);
    _state.UseButtonActive = left >= 1;
    SetState(_state);
}

void TolSpeedIncreaseController::Use() {
    // Counts anew instead of relying on UseButtonActive, which OnOpen set once and which may be
    // out of date by the time of the click.
    if (_tolService->GetCarSpeedupsLeft() < 1) {
        // Both tree windows go before the section changes. The shop is then focused at once and
        // again on the next frame.
        _orchestrator->Close<TolSpeedIncreaseController>();
        _orchestrator->Close<TreeOfLifeController>();
        _orchestrator->GoToSection(0, SectionChangeType::Click, UiBlueprintType::TolSpeedIncrease);
        FocusShop();
        _async->DelayToNextFrame(this, &TolSpeedIncreaseController::FocusShop);
        return;
    }
    if (_tolService->TryActivateBooster(50))
        _orchestrator->Close<TolSpeedIncreaseController>();
}

// The team tokens' group, as the game has always focused, not the speed-ups'.
void TolSpeedIncreaseController::FocusShop() {
    _shop->FocusOn(ShopGroupItem::TeamTokens, ShopFocusType::autoFocus, ShopTabType::Shop, 100);
}

void TolSpeedIncreaseWindow::SetState(const ViewData& state) {
    _info->SetState(state.SpeedInfoData);
    _hint->SetState(state.SpeedHintData);
    _amountLeft->SetState(state.AmountLeftData);
    _use->SetState(state.UseButtonData);
    _addMore->SetState(state.AddMoreButtonData);
    // Exactly one of the two objects is active, so the button's looks for "can use" and "none
    // left" never overlap.
    _useOn->SetActive(state.UseButtonActive);
    _useOff->SetActive(!state.UseButtonActive);
}

void TolOutOfTornadoController::OnOpen() {
    TolOutOfTornadoWindowViewData state;
    // Offers is filled through the reference argument; on false the popup closes before any state
    // reaches the window.
    if (!_outOfControllerHelper->GetOfferItems(GameAction, 2, state.Offers))
        return ClosePopup();
    SetState(state);
}

void TolOutOfSpeedIncreaseController::OnWindowBound() {
    On<OutOfItemViewData>(OutOfItemView::EventBuy, [this](const OutOfItemViewData& row) {
        _outOfControllerHelper->Buy(row.Target, GameAction);
        // The popup gives way to the speed-up window right after the purchase call, just as it
        // does on "CLOSE".
        Back();
    });
    On("CLOSE", &TolOutOfSpeedIncreaseController::Back);
}

void TolOutOfSpeedIncreaseController::OnOpen() {
    // Designated initializers must keep the order in which the struct declares its fields. Offers
    // starts empty and MultiplierData keeps its disabled default.
    TolOutOfSpeedIncreaseWindowViewData state{.TitleMainText = Localize("OutOfCarSpeedupTitle"),
                                              .SubTitleText = Localize("OutOfCarSpeedupSubtitle")};
    if (!_outOfControllerHelper->GetOfferItems(GameAction, 2, state.Offers))
        return ClosePopup();
    SetState(state);
}

void TolOutOfSpeedIncreaseController::Back() {
    _orchestrator->OpenAndClose<TolSpeedIncreaseController, TolOutOfSpeedIncreaseController>();
}

void TolOutOfSpeedIncreaseWindow::SetState(const ViewData& state) {
    _offers->SetState(state.Offers);
    _multiplier->SetState(state.MultiplierData);
    _title->SetText(state.TitleMainText);
    _subTitle->SetText(state.SubTitleText);
}
