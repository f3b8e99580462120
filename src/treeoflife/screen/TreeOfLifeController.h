#pragma once

#include "treeoflife/screen/TreeOfLifeWindow.h"
#include "ui/windows/WiredController.h"

class AlertController;
class IClock;
class Library;
class SignalBus;
class SocialService;
class TolCollectorService;
class TolService;
class TolSpecialDealService;
class TolTradeGoodsService;
class TolTutorial;
class TreeOfLifeTutorial;
class UiOrchestrator;
struct TolResourceProgress;

/// The tree of life's screen. While it is open it drives the tree: it grows the fields, hands out the full ones
/// through the reward check, lets unworked goods expire, and plays the sandstorm while a tornado redraws the fields.
class TreeOfLifeController final : public WiredController<TreeOfLifeWindowViewData> {
public:
    static constexpr const char* EventVisitFriendsPressed = "VISIT_FRIENDS";
    /// The storm hides the redraw: the old fields stay this long, and the storm ends after the second.
    static constexpr double HoldSeconds = 2, StormSeconds = 4;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TreeOfLife; }
    void UnbindWindow() override;
    void OnUpdate() override;
    const TreeOfLifeWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;

    void EmptyState();
    TolProgressViewData ConvertToView(TolResourceProgress& field, int index);
    void Refresh();
    void ResourcePressed(const TolProgressViewData& field);
    void SetSandStormState(bool enabled);
    double EngineSeconds() const;

    Inject<Library> _library;
    Inject<TolService> _tolService;
    Inject<SignalBus> _signals;
    Inject<UiOrchestrator> _orchestrator;
    Inject<TolCollectorService> _collectors;
    Inject<TolSpecialDealService> _specialDeal;
    Inject<TolTradeGoodsService> _tradeGoods;
    Inject<SocialService> _social;
    Inject<AlertController> _alerts;
    Inject<TolTutorial> _tolTutorial;
    Inject<TreeOfLifeTutorial> _treeOfLifeTutorial;
    Inject<IClock> _clock;

    bool _sandStormActive = false;
    bool _holdGoodsRefresh = false;
    bool _tutorialChecked = false;
    bool _forceCheck = true;
    bool _allGoodsBeingCollected = false;
    double SandStormEnds = 0;
    double GoodsHoldRefreshEnds = 0;
    TreeOfLifeWindowViewData _state;
};
