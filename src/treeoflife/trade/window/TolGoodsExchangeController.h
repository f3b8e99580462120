#pragma once

#include "treeoflife/trade/window/TolGoodsExchangeWindow.h"
#include "ui/windows/WiredController.h"

class AlertController;
class Library;
class SignalBus;
class TolGoldExchangeService;
class TolService;
class TolTradeGoodsService;
class UiOrchestrator;

/// The tree's market. It opens on the goods tab; the gold tab opens once the tutorial's trade is done.
class TolGoodsExchangeController final : public WiredController<TolGoodsExchangeWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TolGoodsExchange; }
    void OnUpdate() override;
    const TolGoodsExchangeWindowViewData& Shown() const { return _state; }
    /// Refills one slot of the open window in place, and lets its goods swap in animated.
    void UpdateGoodsExchangeData(int index);

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void SetViewDatas();
    void UpdateGoodExchangeView(int index, GoodsExchangeItemViewData& item);
    void OnTabSwitched(const VillageTabButtonViewData& tab);
    void OnTryRedeem(const std::shared_ptr<GoodsExchangeItemViewData>& item);
    void OnGoldExchangeClicked(const GoldExchangeItemViewData& item);
    void OnCloseClicked();
    int VillageLevel() const;

    Inject<Library> _data;
    Inject<UiOrchestrator> _orchestrator;
    Inject<TolService> _tolService;
    Inject<TolTradeGoodsService> _tradeGoodsService;
    Inject<TolGoldExchangeService> _goldExchangeService;
    Inject<AlertController> _alertController;
    Inject<SignalBus> _signals;

    VillageTabType _selectedTabType = VillageTabType::GoodsExchange;
    TolGoodsExchangeWindowViewData _state;
};
