/*
 * Declares the controller behind the window of orders and busy cars. It keeps one copy of the
 * window's data, which SetViewState rebuilds from the injected services whenever the window opens
 * or updates.
 */
#pragma once

#include "treeoflife/windows/manage/TolManageWindow.h"
#include "ui/windows/WiredController.h"

class Library;
class SocialService;
class TolCollectorService;
class TolGoodsOrdersService;
class TolService;
class TolSpecialDealService;
class UiOrchestrator;

class TolManageController final : public WiredController<TolManageWindowViewData> {
public:
    /* Has to equal the name held in the window's GetNowButtonData. */
    static constexpr const char* EventGetNowPressed = "GET_NOW";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TolManage; }
    void OnUpdate() override;
    /* Returns a reference to the live data, so its lists change with the next rebuild. */
    const TolManageWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override { SetViewState(); }
    void SetViewState();
    void Collect(int type);

    Inject<TolGoodsOrdersService> _orders;
    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _library;
    Inject<TolService> _tolService;
    Inject<TolCollectorService> _collectors;
    Inject<SocialService> _social;
    Inject<TolSpecialDealService> _specialDeal;
    TolManageWindowViewData _state;
};
