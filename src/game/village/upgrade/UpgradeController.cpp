/*
 * Turns the player's upgrade record into the state of the build dialogue and carries out what its
 * buttons ask for. UpdateState gathers unit states, step pictures, mass offers and event progress
 * into `_state`, and UpgradeWindow::SetState spreads that over the child views. A press travels
 * back as an event holding a copy of the view's own state, which OnWindowBound routes to a
 * controller method and on to UnitUpgradeService. The mass rows share one event and are told apart
 * by the name in their data. Between rebuilds OnUpdate refreshes just the event clock, through the
 * BuildEventData pointer shared with the view.
 */
#include "game/village/upgrade/UpgradeController.h"

#include "assets/holders/AssetBundlePreloadService.h"
#include "commerce/purchases/IInAppController.h"
#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/Upgrades.h"
#include "data/records/VillageConstData.h"
#include "data/settings/GameSettingsSettings.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/core/EventService.h"
#include "game/engagement/ads/AdService.h"
#include "game/engagement/ads/repair/RewardedFixController.h"
#include "game/engagement/outof/others/OutOfShieldsController.h"
#include "game/village/UnitUpgradeService.h"
#include "game/village/popups/RestoreUnitsController.h"
#include "net/telemetry/EventQueue.h"
#include "shell/signals/VillageSignals.h"
#include "ui/automation/AutomationActions.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(UpgradeController);
REGISTER_WINDOW_KIND(BuildDialogue, {.PopupRank = 1, .HighlightsHeader = true});
REGISTER_COMPONENT(UpgradeWindow);
REGISTER_COMPONENT(UpgradeView);
REGISTER_COMPONENT(UpgradeRow);
REGISTER_COMPONENT(UpgradeUnitView);
REGISTER_COMPONENT(UpgradeUnitRow);
REGISTER_COMPONENT(VillageMassAction);
REGISTER_COMPONENT(VillageMassIapAction);

// Gives the step list of a unit as a pointer into this object, so it is good only while the object
// lives. The result is null outside 0 to 4, and the callers here dereference it unchecked, so they
// must keep their index in that range.
std::vector<UpgradeUnitViewData>* UpgradeWindowViewData::Row(int unit) {
    switch (unit) {
    case 0: return &FirstRow;
    case 1: return &SecondRow;
    case 2: return &ThirdRow;
    case 3: return &FourthRow;
    case 4: return &FifthRow;
    default: return nullptr;
    }
}

// The subscription belongs to the service and not to a window. A finished build therefore reaches
// UpdateState with `onOpen` false, which leaves the remembered event progress alone.
void UpgradeController::Initialize() {
    _signal->Subscribe<UnitBuildCompletedSignal>(this, &UpgradeController::OnUnitBuildCompleted);
}

// Ties each event name a view can send to its handler. The handler's parameter has to be the same
// type as the state the view packs into the event. The last two lines take the event's present
// progress and stage as the base that the next opening compares against.
void UpgradeController::OnWindowBound() {
    On(UpgradeView::EventButtonPressed, &UpgradeController::UpgradeUnit);
    On(UpgradeView::EventFixButtonPressed, &UpgradeController::FixUnit);
    On(UpgradeView::EventAdsFixButtonPressed, &UpgradeController::OnAdsRepairClicked);
    On("CLOSE", &UpgradeController::CloseDialog);
    On(EventGetShields, &UpgradeController::OnGetShields);
    On(EventMassAction, &UpgradeController::OnMassAction);
    On(EventIapMassAction, &UpgradeController::IapMassAction);
    _displayProgress = _eventService->GetEventProgress(TlEventType::Build);
    _lastStage = _eventService->GetEventStage(TlEventType::Build);
}

// Counts as 0 when there is no currency record, so the offers then behave as for an empty purse.
int64_t UpgradeController::Coins() const {
    const auto currencies = _library->Get<Currencies>();
    return currencies ? currencies->Coins : 0;
}

// Gives the rest of the build event as hours, minutes and seconds. Hours are not folded into days:
// 93784 seconds read "26:03:04".
std::string UpgradeController::TimeLeft() const {
    TimeSpan left = _eventService->GetEventEnd(TlEventType::Build) - ServerTime::Now();
    // An end that has already passed would give negative fields, so it is held at zero.
    if (left < TimeSpan())
        left = TimeSpan();
    const int64_t seconds = static_cast<int64_t>(left.TotalSeconds());
    return Format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Keeps the clock running without rebuilding the whole state. There is nothing to do until
// UpdateState has once got far enough to create BuildEventData. The object is changed in place,
// and Dirtied tells whoever listens to it that the text is new.
void UpgradeController::OnUpdate() {
    if (!_state.BuildEventData)
        return;
    const bool active = _eventService->IsEventActive(TlEventType::Build);
    _state.BuildEventData->Disabled = !active;
    if (active) {
        _state.BuildEventData->EndsIn = TimeLeft();
        _state.BuildEventData->Dirtied.Invoke();
    }
}

// Rebuilds the state from the library and shows it. `onOpen` marks a real opening: just then are
// the event's clock, bar and text filled in and the progress remembered for next time.
void UpgradeController::UpdateState(bool onOpen) {
    // Built in a local first, so that the early returns below leave the last good `_state`
    // untouched when a record or row is absent.
    UpgradeWindowViewData state;
    state.GetShieldsData = {EventGetShields, true};
    state.BuildEventData = std::make_shared<BuildEventProgressViewData>();
    state.BuildEventData->Disabled = true;

    const auto upgrades = _library->Get<Upgrades>();
    if (!upgrades)
        return;
    const Upgrades cyclic = _preload->ClampToReadyLevels(*upgrades);
    const int count = _library->Count<VillageConstData>();
    // Two rows are read. The one for the player's own village level sets how many units are
    // listed; the one for the level clamped by the preload service supplies the step costs and the
    // level used for the step pictures. The count check keeps both lookups away from an empty
    // table.
    const auto costRow = count > 0 ? _library->Get<VillageConstData>(upgrades->VillageLevel, true) : nullptr;
    const auto cyclicRow = count > 0 ? _library->Get<VillageConstData>(cyclic.VillageLevel, true) : nullptr;
    if (!costRow || !cyclicRow)
        return;
    _state = std::move(state);

    // Bounded by the shorter of the cost row and the player's units, as both are indexed below.
    const int units = std::min(static_cast<int>(costRow->Units.size()), static_cast<int>(upgrades->Units.size()));
    for (int index = 0; index < units; ++index) {
        const UnitState& unit = upgrades->Units[index];
        const std::vector<int64_t> steps =
            index < std::ssize(cyclicRow->Units) ? cyclicRow->Units[index].Costs : std::vector<int64_t>{};
        // A zero cost marks a step that does not exist, so the number of non-zero costs is the
        // unit's top level. With costs 100, 200, 0 the top is 2, and a unit at level 2 is
        // complete. A unit the cyclic row lacks has no steps and counts as complete too.
        const int built = static_cast<int>(std::ranges::count_if(steps, [](int64_t cost) { return cost != 0; }));
        UpgradeState type = UpgradeState::CanUpgrade;
        std::optional<PlayerCurrency> price;
        // Damage comes before completeness, so a finished unit that is damaged still offers
        // repair. A unit at level 0 has nothing to repair and falls through to the build price.
        if (unit.Damaged && unit.Level > 0) {
            type = _ads->IsAdRepairAvailable(index) ? UpgradeState::AdsDamaged : UpgradeState::Damaged;
            price = type == UpgradeState::AdsDamaged ? _units->GetAdRepairCost(index) : _units->GetRepairCost(index);
        } else if (unit.Level >= built) {
            type = UpgradeState::MaxLevel;
        } else {
            price = _units->GetUpgradeCost(index);
        }
        const std::string cost =
            type == UpgradeState::MaxLevel || !price ? "" : NumberExtensions::PrettyString(price->Count, 1000);
        // Pushed in unit order, so the position in UpgradeData equals the unit's Id.
        // UpgradeWindow::GetUnitAction relies on that when it picks an element by unit.
        _state.UpgradeData.push_back({.Id = index, .Cost = cost, .ButtonType = type});
    }

    // Stops at five because the state has five step rows, and Row would give null beyond them.
    for (int index = 0; index < 5 && index < std::ssize(upgrades->Units); ++index) {
        if (index >= std::ssize(cyclicRow->Units))
            break;
        const int level = upgrades->Units[index].Level;
        const auto& costs = cyclicRow->Units[index].Costs;
        // Steps without a cost get no picture, but the others keep their original stage number,
        // which the picture's key needs. For a unit at level 2, stages 0 and 1 are in colour, and
        // stage 2 and later are grey.
        for (int stage = 0; stage < std::ssize(costs); ++stage)
            if (costs[stage] != 0)
                _state.Row(index)->push_back({.Id = index,
                                              .Stage = stage,
                                              .Purchased = stage >= level,
                                              .Level = cyclic.VillageLevel,
                                              .PurchasedMaterial = stage < level ? _grayscaleOff : _grayscaleOn});
    }

    MassActions(*upgrades);

    const bool active = _eventService->IsEventActive(TlEventType::Build);
    _state.HeightData.EventActiveRow = active;
    _state.BuildEventData->Disabled = !active;
    int progress = 0;
    int stage = 0;
    if (onOpen && active) {
        _state.BuildEventData->EndsIn = TimeLeft();
        const int max = _eventService->GetMaxProgress(TlEventType::Build);
        progress = _eventService->GetEventProgress(TlEventType::Build);
        stage = _eventService->GetEventStage(TlEventType::Build);
        // The bar runs from what was last shown up to the present progress. If a new stage began,
        // or progress is lower than what was shown, it starts from 0: after showing 8, a progress
        // of 3 runs from 0 to 3 and not backwards.
        if (stage > _lastStage || progress < _displayProgress)
            _displayProgress = 0;
        _state.BuildEventData->ProgressView.DisplayProgress = _displayProgress;
        _state.BuildEventData->ProgressView.CurrentProgress = progress;
        _state.BuildEventData->ProgressView.MaxProgress = max;
        _state.BuildEventData->FlavorText = Localize("BuildEventToGetGift", max);
    }
    SetState(_state);
    // Remembered after the state has been handed over, so that this opening still starts from the
    // old value. With no active event both become 0.
    if (onOpen) {
        _displayProgress = progress;
        _lastStage = stage;
    }
}

// Chooses which mass offers to show; those it leaves unset stay disabled and hidden. Two or more
// repairs take precedence over building, and exactly one repair shows no mass row at all. It
// writes into `_state`, so it must run after UpdateState has replaced that and before SetState.
void UpgradeController::MassActions(const Upgrades& upgrades) {
    std::vector<UnitID> damaged;
    const int repairable = _units->GetRepairableUnits(&damaged);
    const int64_t coins = Coins();
    if (repairable >= 2) {
        const auto price = _units->GetRepairCost(upgrades.VillageLevel, damaged);
        const int64_t cost = price ? price->Count : 0;
        const VillageMassActionViewData offer{.Cost = PlayerCurrency::Coins(cost),
                                              .FinishVillageText = Localize("RepairAllNow"),
                                              .ButtonEvenName = "REPAIR_ALL",
                                              .ButtonTitle = Localize("FixAll"),
                                              .Disabled = false};
        const bool affordable = price && coins >= cost;
        const std::string product = _restore->GetProductID(cost, repairable);
        // Four outcomes: with a store price and enough coins, the store and coin offers share a
        // row; with a store price alone, just the store's; with enough coins alone, just the coin
        // offer; with neither, no row. A store price that is present but empty shows as "-".
        if (const auto storePrice = _inApp->GetLocalizedPrice(product)) {
            const std::string text = storePrice->empty() ? "-" : *storePrice;
            _state.HeightData.MassUpgradeRow = true;
            if (affordable)
                _state.FixAllIap = {
                    .Price = text, .ButtonEventName = "IAP_REPAIR_ALL", .FixAll = offer, .Disabled = false};
            else
                _state.FixAllJustIap = {
                    .Price = text, .ButtonEventName = "IAP_REPAIR_ALL", .FixAll = {}, .Disabled = false};
        } else if (affordable) {
            _state.HeightData.MassUpgradeRow = true;
            _state.FixAll = offer;
        }
        return;
    }
    if (repairable == 1)
        return;
    std::vector<UnitID> affordable;
    const int canAfford = _units->GetUnitsPlayerCanAfford(PlayerCurrency::Coins(coins), &affordable);
    std::vector<UnitID> remaining;
    const int upgradable = _units->GetUpgradableUnits(remaining);
    // A mass action makes sense for two or more units; below that the single buttons do.
    if (canAfford < 2 || upgradable < 2)
        return;
    const auto finish = _units->GetUpgradeCost(upgrades.VillageLevel, remaining);
    const int64_t finishPrice = finish ? finish->Count : 0;
    const auto [basket, further] = CalculateAdditionalLocationsToBuild(finishPrice, upgrades.VillageLevel, coins);
    _state.HeightData.MassUpgradeRow = true;
    // When the coins cover every upgradable unit and at least one village more, two choices stand
    // side by side: finish this village, or finish it and go on. The second counts this village as
    // well, so 2 further villages are offered as 3, and `basket` is the price of all 3.
    if (further >= 1 && canAfford == upgradable) {
        _state.FinishComboSingle = {.Cost = PlayerCurrency::Coins(finishPrice),
                                    .FinishVillageText = "",
                                    .ButtonEvenName = "UPGRADE_ALL",
                                    .ButtonTitle = Localize("BuildLocation"),
                                    .Disabled = false};
        _state.FinishComboMultiple = {.Cost = PlayerCurrency::Coins(basket),
                                      .FinishVillageText = "",
                                      .ButtonEvenName = "UPGRADE_ALL_MULTIPLE",
                                      .ButtonTitle = Localize("BuildXLocations", further + 1),
                                      .Disabled = false};
    } else if (canAfford == upgradable) {
        // The coins cover the rest of this village but no further one, so a single offer to finish
        // it is enough.
        _state.UpgradeAll = {.Cost = PlayerCurrency::Coins(finishPrice),
                             .FinishVillageText = Localize("UpgradeAllNow"),
                             .ButtonEvenName = "UPGRADE_ALL",
                             .ButtonTitle = Localize("BuildAll"),
                             .Disabled = false};
    } else {
        // The coins reach some of the units only, so the price is worked out for those alone and
        // not for the whole rest.
        const auto many = _units->GetUpgradeCost(upgrades.VillageLevel, affordable);
        _state.UpgradeMany = {.Cost = PlayerCurrency::Coins(many ? many->Count : 0),
                              .FinishVillageText = Localize("UpgradeManyNow", canAfford),
                              .ButtonEvenName = "UPGRADE_MANY",
                              .ButtonTitle = Localize("Buildx", canAfford),
                              .Disabled = false};
    }
}

std::pair<int64_t, int> UpgradeController::CalculateAdditionalLocationsToBuild(int64_t initialPrice, int villageLevel,
                                                                               int64_t playerCoins) const {
    // `running` is the price up to and including the village being tried; `basket` and `further`
    // hold the last total that stayed below the coins. With a first price of 100, coins of 1000
    // and next villages at 300, 400 and 500, the totals are 100, 400, 800 and 1300, giving 800 and
    // 2.
    int64_t basket = 0;
    int further = 0;
    int64_t running = initialPrice;
    // The comparison is strict: a total equal to the coins is not counted. If the first price
    // already reaches the coins, the result is 0 and 0.
    for (int index = 0; running < playerCoins; ++index) {
        basket = running;
        further = index;
        const int64_t next = _units->GetAllVillageCost(villageLevel + index + 1);
        if (next <= 0)
            break;
        running += next;
    }
    return {basket, further};
}

void UpgradeController::UpgradeUnit(const UpgradeViewData& view) {
    _units->UpgradeSingleUnit(view.Id);
    CloseDialog();
}

void UpgradeController::FixUnit(const UpgradeViewData& view) {
    _units->FixSingleUnit(view.Id);
    CloseDialog();
}

// The repair is not done here: the unit's Id goes to RewardedFixController, which opens as this
// window closes.
void UpgradeController::OnAdsRepairClicked(const UpgradeViewData& view) {
    _orchestrator->OpenAndClose<RewardedFixController, UpgradeController>(view.Id);
}

void UpgradeController::OnGetShields() {
    CloseDialog();
    _orchestrator->Open<OutOfShieldsController>();
}

// Carries out the offer named by the button. Units and counts are worked out afresh from the
// present coins instead of being read from the view, whose cost is for display.
void UpgradeController::OnMassAction(const VillageMassActionViewData& view) {
    // Taken before anything is bought, because the telemetry reports the drop in coins across the
    // purchase as its cost.
    const int64_t before = Coins();
    const auto upgrades = _library->Get<Upgrades>();
    const int village = upgrades ? upgrades->VillageLevel : 0;
    // Here the object is turned to text and that text is wrapped again, while the finish-many
    // event passes its object directly. The two payload shapes differ, which matters to whoever
    // reads them.
    const auto massEvent = [](int items, int64_t cost) {
        return Json(Json::Object({{"Items", items}, {"Cost", cost}}).ToText());
    };
    if (view.ButtonEvenName == "UPGRADE_ALL_MULTIPLE") {
        std::vector<UnitID> affordable;
        const int count = _units->GetUnitsPlayerCanAfford(PlayerCurrency::Coins(before), &affordable);
        std::vector<UnitID> remaining;
        _units->GetUpgradableUnits(remaining);
        const auto finish = _units->GetUpgradeCost(village, remaining);
        // Must be computed before UpgradeUnits runs: it needs the price of what is still unbuilt,
        // together with the coins and village level from before the purchase.
        const int further = CalculateAdditionalLocationsToBuild(finish ? finish->Count : 0, village, before).second;
        // This village's units come first, then the whole villages after it.
        _units->UpgradeUnits(affordable);
        _units->BuildCompleteLocations(further);
        _events->Enqueue(
            "mass-upgrade-finish-many",
            Json::Object({{"Cost", before - Coins()}, {"Items", count}, {"additional_locations_built", further}}));
    } else if (view.ButtonEvenName == "UPGRADE_ALL" || view.ButtonEvenName == "UPGRADE_MANY") {
        // Both names do the same work, since finishing the village is offered when the affordable
        // units are all the upgradable ones. They differ in the telemetry name.
        std::vector<UnitID> affordable;
        const int count = _units->GetUnitsPlayerCanAfford(PlayerCurrency::Coins(before), &affordable);
        _units->UpgradeUnits(affordable);
        _events->Enqueue(view.ButtonEvenName == "UPGRADE_ALL" ? "mass-upgrade-finish" : "mass-upgrade-many",
                         massEvent(count, before - Coins()));
    } else if (view.ButtonEvenName == "REPAIR_ALL") {
        std::vector<UnitID> damaged;
        const int count = _units->GetRepairableUnits(&damaged);
        _units->RepairUnits(damaged);
        _events->Enqueue("mass-upgrade-fix", massEvent(count, before - Coins()));
    } else {
        // An unknown name does nothing and leaves the window open.
        return;
    }
    CloseDialog();
}

// Opens the restore dialogue in place of this window; no purchase is made here.
void UpgradeController::IapMassAction(const VillageMassIapActionViewData& view) {
    if (view.ButtonEventName == "IAP_REPAIR_ALL")
        _orchestrator->OpenAndClose<RestoreUnitsController, UpgradeController>();
}

// Picks the first repairable unit, or failing that the first upgradable one, and lets the window
// find the button. With neither, the target stays -1 and the window may end up pressing Close.
// Without a window there is no action.
std::unique_ptr<IAutomationAction> UpgradeController::Automate(IAutomationStrategy& strategy) {
    int target = -1;
    for (int unit = 0; unit < 5 && target < 0; ++unit)
        if (_units->CanRepairSingleUnit(unit))
            target = unit;
    for (int unit = 0; unit < 5 && target < 0; ++unit)
        if (_units->CanUpgradeSingleUnit(unit))
            target = unit;
    return Window ? WindowAs<UpgradeWindow>().GetUnitAction(target) : nullptr;
}

void UpgradeView::DoSetUp(IUIWindow& window) {
    // Reads State when the button is pressed, not when it is set up, so one subscription keeps
    // sending the current unit after later SetState calls.
    const auto data = [this] { return std::any(State); };
    UIViewExtensions::TrySubscribe(_buy.Get(), EventButtonPressed, data);
    UIViewExtensions::TrySubscribe(_repair.Get(), EventFixButtonPressed, data);
    UIViewExtensions::TrySubscribe(_adRepair.Get(), EventAdsFixButtonPressed, data);
}

void UpgradeView::Render() {
    _buyPrice->SetText(State.Cost);
    _repairPrice->SetText(State.Cost);
    _adRepairPrice->SetText(State.Cost);
    // The four blocks exclude each other, each tied to one UpgradeState value. All price labels
    // get the same text, as just the one in the visible block is seen.
    _completed->SetActive(State.ButtonType == UpgradeState::MaxLevel);
    _buyContainer->SetActive(State.ButtonType == UpgradeState::CanUpgrade);
    _repairContainer->SetActive(State.ButtonType == UpgradeState::Damaged);
    _adRepairContainer->SetActive(State.ButtonType == UpgradeState::AdsDamaged);
}

// Builds the cache key from the village's place in the cycle, the unit and the step, at low
// quality. It succeeds for any state.
bool UpgradeUnitView::GetUnitID(const UpgradeUnitViewData& state, VillageUnitAsset& asset) {
    asset = {{state.Level, state.Id, state.Stage}, AssetQuality::Low};
    return true;
}

void UpgradeUnitView::Render() {
    // Negated because Purchased is true while the step is still to build.
    _completed->SetActive(!State.Purchased);
    _image->SetGrey(State.PurchasedMaterial.Grey);
    // Until a picture of the step comes, the unit's own drawing stands for it.
    _image->SetSpriteNamed(Format("village/unit_{}", State.Id % 5));
    VillageUnitAsset asset;
    GetUnitID(State, asset);
    // A picture already in the cache comes back at once and is handled here; otherwise the loader
    // calls OnRetrieved later, with this view as listener.
    if (const auto image = _statics->GetOrRequestAsync(asset, QueuePriority::Medium, this))
        OnRetrieved(*image, asset, CacheResult::GetSuccess());
}

void UpgradeUnitView::OnRetrieved(const VillageUnitStaticImage& image, const VillageUnitAsset& asset,
                                  CacheResult result) {
    // On failure the drawing set by Render stays in place.
    if (!result.Success)
        return;
    _image->SetSprite(image.Sprite);
    // The earlier picture's reference is given back after the new sprite is set, so the image does
    // not go on showing a picture it has released.
    if (_held && *_held != asset)
        _statics->ReturnReference(*_held, this);
    _held = asset;
}

void VillageMassAction::DoSetUp(IUIWindow& window) {
    UIViewExtensions::TrySubscribe(_finish.Get(), UpgradeController::EventMassAction,
                                   [this] { return std::any(State); });
}

void VillageMassAction::Render() {
    _additional->SetText(State.ButtonTitle);
    _village->SetText(State.FinishVillageText);
    // The choices of how many villages to build say it on their buttons alone, which then stand in the middle.
    _village->Object().SetActive(!State.FinishVillageText.empty());
    _currency->SetText(NumberExtensions::PrettyString(State.Cost.Count, 1000));
}

void VillageMassIapAction::DoSetUp(IUIWindow& window) {
    UIViewExtensions::TrySubscribe(_store.Get(), UpgradeController::EventIapMassAction,
                                   [this] { return std::any(State); });
}

void VillageMassIapAction::Render() {
    // The coin offer beside the store button is optional in the layout. In the store-only row its
    // data is default-built and so disabled, which hides it. When shown, it is a full
    // VillageMassAction and sends its own mass event.
    if (_default) {
        _default->SetState(State.FixAll);
        _default->Object().SetActive(!State.FixAll.Disabled);
    }
    _price->SetText(State.Price);
}

// Hands each part of the state to its view and hides what has no content. Offers are disabled by
// default, so those that MassActions did not fill disappear without being named here.
void UpgradeWindow::SetState(const ViewData& state) {
    _buttons->SetState(state.UpgradeData);
    // Row exists just in a non-const form; the cast is for reading, and nothing is changed through
    // it.
    auto& self = const_cast<ViewData&>(state);
    for (int unit = 0; unit < 5; ++unit) {
        _rows[unit]->SetState(*self.Row(unit));
        _rows[unit]->Object().SetActive(!self.Row(unit)->empty());
    }
    const std::pair<Child<VillageMassAction>*, const VillageMassActionViewData*> rows[] = {
        {&_upgradeAll, &state.UpgradeAll},
        {&_upgradeMany, &state.UpgradeMany},
        {&_fixAll, &state.FixAll},
        {&_finishSingle, &state.FinishComboSingle},
        {&_finishMultiple, &state.FinishComboMultiple}};
    for (const auto& [view, data] : rows) {
        (*view)->SetState(*data);
        (*view)->Object().SetActive(!data->Disabled);
    }
    _fixAllIap->SetState(state.FixAllIap);
    _fixAllIap->Object().SetActive(!state.FixAllIap.Disabled);
    _fixAllJustIap->SetState(state.FixAllJustIap);
    _fixAllJustIap->Object().SetActive(!state.FixAllJustIap.Disabled);
    // Passes the shared pointer itself, so the view sees the clock text that OnUpdate later writes
    // into the same object.
    if (_buildEvent && state.BuildEventData)
        _buildEvent->SetState(state.BuildEventData);
    _height->SetState(state.HeightData);
}

// Finds the button for automation to press. Visible coin mass rows win over the given unit, with
// repair first; the store rows and the two finish choices are not considered.
std::unique_ptr<IAutomationAction> UpgradeWindow::GetUnitAction(int target) {
    for (SceneObject* row : {&_fixAll->Object(), &_upgradeMany->Object(), &_upgradeAll->Object()})
        if (row->IsActiveInHierarchy())
            return std::make_unique<PressOnProp>(*row->Find("Finish"));
    const auto& elements = _buttons->Elements();
    // A target of -1 or one beyond the list skips to Close. So does a unit whose Repair and Buy
    // are both hidden, such as one that is complete or offers repair by video.
    if (target >= 0 && target < std::ssize(elements)) {
        SceneObject& unit = elements[target]->Object();
        for (const char* part : {"Repair", "Buy"})
            if (SceneObject* button = unit.Find(part); button && button->IsActiveInHierarchy())
                return std::make_unique<PressOnProp>(*button);
    }
    return std::make_unique<PressOnProp>(*_close);
}
