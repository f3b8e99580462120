/*
 * Drives the shop section with its three tabs of deals, trade and badges. Tab and focus requests
 * only write to the state and raise _needsRebuild; OnUpdate then rebuilds at most once per call,
 * and also when the village level or the multiplier has moved. Trade and badge pages are filled in
 * place and announced through Dirtied, while the deals are kept by DealsPage. Purchases go to
 * ShopService, and those of offers, trade rows and badges share a pause between presses.
 */
#include "commerce/shop/window/ShopController.h"

#include "assets/holders/AssetBundlePreloadService.h"
#include "commerce/shop/CommerceService.h"
#include "commerce/shop/CommerceTarget.h"
#include "commerce/shop/ShopMultiplierService.h"
#include "commerce/shop/ShopService.h"
#include "commerce/trade/TradeShopService.h"
#include "commerce/trade/TradeShopSignals.h"
#include "data/Library.h"
#include "data/profile/Upgrades.h"
#include "data/signals/BuildingSignals.h"
#include "engine/async/Time.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(ShopController, ISectionVisitor, IEventShop);
REGISTER_WINDOW_KIND(Shop, {.Section = true});

namespace {

// Types without a group here give None. That includes SpecialOffer, so FocusOnFirst maps it
// separately.
ShopGroupItem ShopGroupOf(ProductType type) {
    switch (type) {
    case ProductType::CoinPack: return ShopGroupItem::Coins;
    case ProductType::SpinPack: return ShopGroupItem::Energy;
    case ProductType::Shield: return ShopGroupItem::Shields;
    case ProductType::HardCurrency: return ShopGroupItem::HardCurrency;
    case ProductType::MrMaxToken: return ShopGroupItem::MrMaxTokens;
    case ProductType::TornadoToken: return ShopGroupItem::TornadoTokens;
    case ProductType::WantedToken: return ShopGroupItem::WantedTokens;
    default: return ShopGroupItem::None;
    }
}

} // namespace

void ShopController::OnWindowBound() {
    On<std::shared_ptr<ShopItemViewData>>(ShopItemView::EventButtonPressed,
                                          [this](const auto& item) { _shop->PurchaseProduct(*item); });
    On(SpecialOfferBuyView::EventBuy, &ShopController::BuyOffer);
    On(ShopScrollView::EventShopScrollStop, &ShopController::StopShopScroll);
    On(ShopTabButton::EventButtonPressed, &ShopController::OnTabSwitched);
    On<std::shared_ptr<TradeCurrencyItemViewData>>("TRADE_CURRENCY_ITEM", [this](const auto& item) {
        if (ReadyForNextBuy())
            BuyTradeCurrency(item);
    });
    On<std::shared_ptr<TradeAvatarItemViewData>>("TRADE_AVATAR_ITEM", [this](const auto& item) {
        if (ReadyForNextBuy())
            BuyAvatar(item);
    });
    // Locked bucks leave their page unbuilt, and hidden.
    _state.TradeShop->BucksShop->Disabled = true;
    _signal->Subscribe<TradeShopRestockSignal>(this, &ShopController::BuildTradePages);
    _signal->Subscribe<ChapterUnlockedSignal>(this, &ShopController::BuildTradePages);
    _deals.Listen();
}

void ShopController::OnUpdate() {
    constexpr double MultiplierTolerance = 0.01;
    // Until the upgrades are there nothing is built, and a pending _needsRebuild stays raised for
    // a later call.
    const auto upgrades = _library->Get<Upgrades>();
    if (!upgrades)
        return;
    const double multiplier = _multipliers->GetActiveMultiplier(ProductType::None);
    // Without the units, which a copy would allocate every frame.
    const int level = _preload->ClampToReadyLevels({.VillageLevel = upgrades->VillageLevel}).VillageLevel;
    // The exchange stands first so that the flag is cleared even when the level or multiplier
    // would trigger the rebuild as well. The multiplier is compared with the one last built: after
    // a build at 2.0, a value of 2.005 changes nothing, but 2.5 rebuilds.
    if (std::exchange(_needsRebuild, false) || level != _currentViewDatasVillageLevel ||
        std::abs(multiplier - _currentViewDatasMultiplier) > MultiplierTolerance) {
        _currentViewDatasMultiplier = multiplier;
        _currentViewDatasVillageLevel = level;
        SetViewDatas();
    }
    // Runs after SetViewDatas, so that its Invalidate is honoured in the same frame.
    _deals.Update(*_state.RegularShop);
    if (_selectedTabType != ShopTabType::Deals)
        _shop->UpdateRestockTimer(*_state.RestockTimer);
}

void ShopController::SetViewDatas() {
    // OnTabSwitched relies on Selected to ignore a press on the open tab, so the marks must follow
    // _selectedTabType.
    for (ShopTabButtonViewData* tab :
         {&_state.TabButtonShopData, &_state.TabButtonTradeData, &_state.TabButtonBadgeData})
        tab->Selected = tab->Type == _selectedTabType;
    BuildTradePages();
    _state.RestockTimer->Disabled = _selectedTabType == ShopTabType::Deals;
    SetState(_state);
    _deals.Invalidate();
}

void ShopController::BuildTradePages() {
    // A page is filled only while its tab is open; otherwise it keeps its old contents, disabled,
    // and is filled anew when its tab is chosen.
    _state.TradeShop->Disabled = _selectedTabType != ShopTabType::Shop;
    _state.BadgeShop->Disabled = _selectedTabType != ShopTabType::Badges;
    if (!_state.TradeShop->Disabled) {
        _shop->CreateTradeCurrencyShop(*_state.TradeShop);
        _shop->CreateBucksShop(*_state.TradeShop);
    }
    if (!_state.BadgeShop->Disabled)
        _shop->CreateTradeAvatarShop(*_state.BadgeShop);
    // Both are announced even if nothing was filled, since Disabled may have changed.
    _state.TradeShop->Dirtied.Invoke();
    _state.BadgeShop->Dirtied.Invoke();
}

void ShopController::BuyTradeCurrency(const std::shared_ptr<TradeCurrencyItemViewData>& item) {
    if (item && _shop->OnBuyTradeCurrency(*item))
        BuildTradePages();
}

void ShopController::BuyAvatar(const std::shared_ptr<TradeAvatarItemViewData>& item) {
    if (item)
        _shop->OnBuyAvatar(*item, *_state.BadgeShop);
}

void ShopController::BuyOffer(const SpecialOfferBuyViewData& pressed) {
    if (ReadyForNextBuy())
        _shop->BuyOffer(pressed);
}

// Spaces out purchases through one shared frame count. After a press accepted at frame 100, frames
// 100 to 104 are refused (104 - 5 = 99, below 100) and 105 is accepted. A refused press does not
// move _lastBuyFrame, so repeated tapping cannot extend the wait. A call that returns true uses up
// the turn, so ask just once per press.
bool ShopController::ReadyForNextBuy() {
    constexpr int FramesBetweenBuys = 5;
    if (Time::FrameCount() - FramesBetweenBuys < _lastBuyFrame)
        return false;
    _lastBuyFrame = Time::FrameCount();
    return true;
}

// Only notes the wish; the pages change in OnUpdate, so several requests before it end in one
// rebuild, for the last tab.
void ShopController::RequestTab(ShopTabType tab) {
    _selectedTabType = tab;
    _needsRebuild = true;
}

void ShopController::OnTabSwitched(const ShopTabButtonViewData& tab) {
    if (!tab.Selected)
        RequestTab(tab.Type);
}

void ShopController::FocusOn(ShopGroupItem item, ShopFocusType type, ShopTabType tabType, float overFocus) {
    _state.ScrollData = {item, type, overFocus};
    RequestTab(tabType);
}

void ShopController::FocusOnShop(ShopGroupItem item, ShopFocusType type) {
    _state.TradeScroll = {item, type};
    RequestTab(ShopTabType::Shop);
}

void ShopController::FocusOnBadges(ShopGroupItem item, ShopFocusType type) {
    _state.BadgeScroll = {item, type};
    RequestTab(ShopTabType::Badges);
}

// Aims at the first product type, in the order listed, that has shop targets: with no special
// offers but some hard currency, the focus is HardCurrency. If none has targets, the earlier
// target stays and only the focus type changes. The selected tab is not touched.
void ShopController::FocusOnFirst(ShopFocusType type) {
    using enum ProductType;
    for (const ProductType product : {SpecialOffer, HardCurrency, SpinPack, CoinPack}) {
        if (_commerce->GetShopTargets(product).empty())
            continue;
        _state.ScrollData.FocusOn = product == SpecialOffer ? ShopGroupItem::SpecialOffer : ShopGroupOf(product);
        break;
    }
    _state.ScrollData.Type = type;
    _needsRebuild = true;
}

void ShopController::Initialize() {
    _signal->Subscribe<FocusOnCommerceTarget>(this, [this](const FocusOnCommerceTarget& request) {
        _ui->RemoveActivePopup();
        _ui->GoToSection(SectionIndex::Shop);
        // Comes last, because BeforeGoingTo writes a focus too and would replace this one if it
        // ran afterwards.
        OnFocusOnCommerceTarget(request);
    });
}

void ShopController::BeforeGoingTo(int index) {
    // Going to the shop selects the deals tab; FocusOnFirst then moves the target on if there are
    // no special offers.
    if (index == SectionIndex::Shop)
        FocusOn(ShopGroupItem::SpecialOffer, ShopFocusType::autoFocus, ShopTabType::Deals, 0);
    FocusOnFirst(ShopFocusType::autoFocus);
}

void ShopController::OnFocusOnCommerceTarget(const FocusOnCommerceTarget& request) {
    FocusOn(ShopGroupOf(request.Context.Target.Type), ShopFocusType::autoFocus, ShopTabType::Deals, 0);
}

void ShopController::StopShopScroll() {
    // The targets stay as they were; only the focus type is cleared, for all three scroll records,
    // and the state is passed on without a rebuild.
    _state.ScrollData.Type = _state.TradeScroll.Type = _state.BadgeScroll.Type = ShopFocusType::noFocus;
    SetState(_state);
}
