/*
 * Runs the tree's screen: each OnUpdate reads the services and the cached tree, rebuilds the
 * window's state and hands it over whole. Button events open other windows, and a press on a field
 * finds its way back to the cached field by index. A refresh signal starts the sandstorm, which
 * holds the old fields on screen for a while. The flags for the storm, the hold and the worked
 * fields live between updates, so the event handlers and OnUpdate depend on each other through
 * them.
 */
#include "treeoflife/screen/TreeOfLifeController.h"

#include "core/extensions/DateTimeExtensions.h"
#include "data/Library.h"
#include "data/currency/PlayerCurrency.h"
#include "data/profile/MeUserData.h"
#include "engine/di/SignalBus.h"
#include "engine/system/IClock.h"
#include "net/Countdown.h"
#include "shell/alerts/AlertController.h"
#include "treeoflife/TolCache.h"
#include "treeoflife/TolCollectorService.h"
#include "treeoflife/TolService.h"
#include "treeoflife/TolSignals.h"
#include "treeoflife/trade/TolTradeGoodsService.h"
#include "treeoflife/tutorial/TolTutorial.h"
#include "treeoflife/tutorial/TreeOfLifeTutorial.h"
#include "treeoflife/windows/specialdeal/TolSpecialDealService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

// Named only to tell the orchestrator which window to open; nothing here calls their methods.
class TolGetToWorkController;
class TolGoodsExchangeController;
class TolManageController;
class TolRefreshGoodsController;
class TolVisitFriendsController;

REGISTER_SERVICE(TreeOfLifeController);
REGISTER_WINDOW_KIND(TreeOfLife, {.PopupRank = 31, .Dimmed = false});

void TreeOfLifeController::OnWindowBound() {
    On("REFRESH", &TreeOfLifeController::Refresh);
    On("SPECIAL_DEAL", [this] { _specialDeal->OpenSpecialOffer(); });
    On("MANAGE_CARS", [this] { _orchestrator->Open<TolManageController>(); });
    On(EventVisitFriendsPressed, [this] { _orchestrator->Open<TolVisitFriendsController>(); });
    On("TRADE_GOODS", [this] { _orchestrator->Open<TolGoodsExchangeController>(); });
    On(TolProgressView::EventResourcePressed, &TreeOfLifeController::ResourcePressed);
    On("CLOSE", [this] { _orchestrator->Close<TreeOfLifeController>(); });
    // The handler captures this, so UnbindWindow has to take the subscription back.
    _signals->Subscribe<TolStartRefreshingGoodsSignal>(this, [this] { SetSandStormState(true); });
    EmptyState();
}

void TreeOfLifeController::UnbindWindow() {
    _signals->Unsubscribe<TolStartRefreshingGoodsSignal>(this);
    WiredController::UnbindWindow();
}

void TreeOfLifeController::EmptyState() {
    TolProgressViewData blank;
    blank.Collector.Disabled = blank.Resource.Disabled = blank.TimeData.Disabled = true;
    blank.WholeObjectData = blank.FinishNowData = EmptyViewViewData(true);
    // Five blank fields fill the screen until the first OnUpdate puts the real ones in their
    // place.
    _state.ProgressData.assign(5, blank);
}

void TreeOfLifeController::OnOpen() {
    _collectors->CheckStealing();
    _treeOfLifeTutorial->Start();
}

void TreeOfLifeController::OnUpdate() {
    const bool locked = _tolService->IsTreeOfLifeLocked();
    _state.ClosedData = {.Text = Localize("UnlockGeneric", _tolService->GetTreeOfLifeTicketCount(),
                                          std::string("<sprite name=\"Stars\">")),
                         .TextHeader = Localize("TOLLocked"),
                         .Disabled = !locked};
    // exchange returns the old flag while setting it, so SetSeen runs once for this controller, at
    // the first update that finds the tree unlocked. The locked test comes first and leaves the
    // flag alone until then.
    if (!locked && !std::exchange(_tutorialChecked, true))
        _tolTutorial->SetSeen();

    // Read once, so the time text and the expiry further down work from the same answer within one
    // update.
    const bool expired = _tolService->IsGoodsExpired();
    const bool empty = _collectors->IsFieldEmpty();
    const int free = _collectors->FreeCollectors();
    // With 2 free cars and an empty field the count is hidden and the general text takes its
    // alternative wording; with 0 free cars both are hidden.
    _state.CarsLeftTextData = {Localize("CarsLeft", free), free < 1 || empty};
    _state.GeneralInfoTextData = {Localize(empty ? "TolGeneralInfoAlt" : "TolGeneralInfo"), free < 1};
    _state.GoodsTimeLeftData.Text =
        expired ? std::string()
                : Localize("TimeLeftFormat",
                           DateTimeExtensions::ToShortTimeString(Countdown::Left(_tolService->GoodsTimeLeft())));
    _state.CollectGoodsTextData = EmptyViewViewData(empty || _tolTutorial->IsActive());
    _state.SpecialDealButtonData = {
        .Disabled = !(_specialDeal->IsSpecialDealActive() || _specialDeal->IsSpecialOfferActive()),
        .TimeLeft = DateTimeExtensions::ToShortTimeString(Countdown::Left(_specialDeal->GetActiveSpecialTimeLeft()))};

    std::vector<TolProgressViewData> fields;
    // Starts true, and one field that has no collector or is already collected clears it. With a
    // locked tree or no cached one, no field is looked at and it stays true. Refresh reads the
    // result later.
    _allGoodsBeingCollected = true;
    if (const auto tree = _library->Get<TolCache>(); tree && !locked) {
        auto& resources = tree->Progress.Resources;
        for (size_t index = 0; index < resources.size(); ++index) {
            fields.push_back(ConvertToView(resources[index], static_cast<int>(index)));
            if (!resources[index].HasCollector() || resources[index].Collected)
                _allGoodsBeingCollected = false;
        }
    }
    _state.InactiveRefreshButton = EmptyViewViewData(!_allGoodsBeingCollected);
    const int exchanges = _tradeGoods->AvailableFullExchangeCount();
    _state.TradeGoodsButtonData.NotificationData = BuildNotificationViewData(exchanges, exchanges == 0);

    // The views above are already built, so whatever these calls change in the fields shows from
    // the next update on. The force flag is true for this controller's first update only.
    _tolService->CheckRewards(_forceCheck);
    if (expired && !_tolTutorial->IsActive())
        _tolService->TryExpireGoods();
    _forceCheck = false;
    // During the hold the new views are dropped and the window keeps the fields from before the
    // storm.
    if (!_holdGoodsRefresh)
        _state.ProgressData = std::move(fields);

    const double now = EngineSeconds();
    // A storm begun at second 100 lets the new fields in after 102 and ends after 104, so the
    // alert comes when they are already visible.
    if (_sandStormActive && now > SandStormEnds) {
        _sandStormActive = false;
        _alerts->ShowAlert(Localize("AlertGoodsRefreshed"), AlertType::Normal);
    }
    // Cleared after the assignment above, so the new fields appear one update later.
    if (_holdGoodsRefresh && now > GoodsHoldRefreshEnds)
        _holdGoodsRefresh = false;
    _state.SandStormData = EmptyViewViewData(!_sandStormActive);
    SetState(_state);
}

// Builds the view of one field from its cached data; the index is its place in Resources, which
// ResourcePressed uses to find it again.
TolProgressViewData TreeOfLifeController::ConvertToView(TolResourceProgress& field, int index) {
    PlayerCurrency price;
    // Without a price the count is set to 0, so the text still has a number.
    if (!_tolService->CalculateSpeedupPrice(field.Progress, price))
        price.Count = 0;
    TolProgressViewData view;
    view.CarAnimationData = {.Driving = field.HasCollector(), .Boosted = _tolService->IsBoostActive()};
    // A visitor's field shows the other player and the visitor's car image; any other shows the
    // player's own data.
    const bool visitor = field.VisitorCollecting();
    std::shared_ptr<UserData> user = visitor ? field.GetEnemyData(*_social) : nullptr;
    if (!visitor)
        user = _library->Get<MeUserData>();
    // Also decides the owner panel, which TolProgressView shows only while this part is enabled.
    view.Collector = {.User = std::move(user),
                      .CarAmount = field.CollectorsOnIt(),
                      .Disabled = !(field.Active && field.HasCollector()),
                      .Image = _tolService->CollectorImage(visitor)};
    view.Resource = {.Disabled = !field.Active, .Image = _tolService->ResourceImage(field.Type, field.Amount)};
    view.TimeData = {.Disabled = !(field.Active && field.HasCollector()),
                     .TimeLeft = DateTimeExtensions::ToPrettySimpleTime(_tolService->TimeLeft(field, -1))};
    view.Price = {std::to_string(price.Count), false};
    view.WholeObjectData = EmptyViewViewData(!field.Active);
    view.FinishNowData = EmptyViewViewData(true);
    view.Progress = field.Active ? _tolService->CalculateProgress(field) : 0;
    view.Index = index;
    return view;
}

// A refresh would change nothing while every field is worked.
void TreeOfLifeController::Refresh() {
    // Until the tutorial's CollectRewardTask is set, the press does nothing, not even an alert.
    const auto tree = _library->Get<TolCache>();
    if (!tree || !tree->Tutorial.CollectRewardTask)
        return;
    if (!_allGoodsBeingCollected)
        _orchestrator->Open<TolRefreshGoodsController>();
    else
        _alerts->ShowAlert(Localize("FinishCollecting"), AlertType::Normal);
}

void TreeOfLifeController::ResourcePressed(const TolProgressViewData& field) {
    const auto tree = _library->Get<TolCache>();
    // The press brings a copy of the view's data, so only its index is used and the field is read
    // from the cache. The index is checked against the current list: with five fields, 4 is the
    // last accepted.
    if (field.Resource.Disabled || !tree || field.Index < 0 ||
        field.Index >= static_cast<int>(tree->Progress.Resources.size()))
        return;
    _orchestrator->Open<TolGetToWorkController>(tree->Progress.Resources[static_cast<size_t>(field.Index)]);
}

void TreeOfLifeController::SetSandStormState(bool enabled) {
    // A second signal during a storm sets both end times anew, so the storm and the hold start
    // over.
    if (enabled) {
        SandStormEnds = EngineSeconds() + StormSeconds;
        GoodsHoldRefreshEnds = EngineSeconds() + HoldSeconds;
    }
    _sandStormActive = _holdGoodsRefresh = enabled;
    _state.SandStormData = EmptyViewViewData(!enabled);
}

void TreeOfLifeController::OnClose() {
    // Closing ends the storm without its alert, because OnUpdate raises that only while the storm
    // flag is set.
    _sandStormActive = _holdGoodsRefresh = false;
    _state.SandStormData = EmptyViewViewData(true);
}

double TreeOfLifeController::EngineSeconds() const {
    // Both end times and the checks against them must come from this one clock to be comparable.
    return _clock->Monotonic().TotalSeconds();
}
