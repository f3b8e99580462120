/*
 * Sells a repair of all the village's damaged units through the store, and shows a separate
 * one-off notice for the last level. The coin price of the repair picks a product id, from a
 * config row or a built-in price band, and that id drives the displayed price, the purchase and
 * the telemetry. Opening the popup, the store becoming ready and pressing buy each work out the
 * damage and the price afresh. GetProductID leaves the chosen range and the cost in members that
 * SendPurchaseTelemetry reads, so a lookup has to come before the telemetry.
 */
#include "game/village/popups/RestoreUnitsController.h"

#include "commerce/purchases/InAppPurchaseService.h"
#include "commerce/purchases/PurchaseSignals.h"
#include "commerce/shop/CommerceService.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/configs/ConfigWrapper.h"
#include "data/profile/Upgrades.h"
#include "economy/CurrencyOperationContext.h"
#include "engine/base/Format.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "game/village/UnitUpgradeService.h"
#include "net/config/ConfigService.h"
#include "net/telemetry/EventQueue.h"
#include "shell/history/PopupHistory.h"
#include "shell/history/PopupHistoryService.h"
#include "shell/history/PopupHistoryTarget.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>
#include <array>

REGISTER_SERVICE(RestoreUnitsController);
REGISTER_SERVICE(LastLevelController);
REGISTER_WINDOW_KIND(RestoreUnits, {.PopupRank = 49, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_WINDOW_KIND(LastLevel, {.PopupRank = 8});
REGISTER_COMPONENT(RestoreUnitsWindow);
REGISTER_COMPONENT(LastLevelWindow);

void RestoreUnitsController::OnWindowBound() {
    On("CLOSE", &RestoreUnitsController::ClosePopup);
    On(EventBuyRestoreUnits, &RestoreUnitsController::Buy);
    // In-app purchases may finish initialising while the popup is already open, so InitState runs
    // again then and replaces the loading state with the price.
    _signal->Subscribe<InAppsInitializedSignal>(this, &RestoreUnitsController::InitState);
}

void RestoreUnitsController::UnbindWindow() {
    // The subscription from OnWindowBound names this controller, so it has to end together with
    // the window.
    _signal->Unsubscribe<InAppsInitializedSignal>(this);
    WiredController::UnbindWindow();
}

void RestoreUnitsController::OnOpen() {
    InitState();
}

void RestoreUnitsController::TryShowIapRestorePopup() {
    // Config rows can only lower this limit: rows with MinUnits 3 and 5 leave it at 2, while a row
    // with 1 brings it down to 1.
    int threshold = MIN_REP_COUNT;
    for (const auto& row : _config->TryGetRestoreUnitsConfig())
        threshold = std::min(threshold, row.MinUnits);
    if (_units->GetRepairableUnitCount() < threshold)
        return;
    const auto entry = _history->GetOrCreate(PopupHistoryTarget::RestoreUnitsIap());
    // The comparison is strict, so exactly one hour after the last showing the popup still stays
    // shut. LastSeen is written before opening, so a showing that InitState closes at once counts
    // too.
    if (entry->Information.LastSeen + TimeSpan::FromHours(1) < ServerTime::Now()) {
        entry->Information.LastSeen = ServerTime::Now();
        _orchestrator->Open<RestoreUnitsController>();
    }
}

std::string RestoreUnitsController::GetProductID(int64_t cost, int damaged) {
    struct Band {
        int64_t Min;
        int64_t Max;
    };
    // The bands adjoin without gaps and include both ends. A Max of -1 means no upper limit and
    // belongs in the last place, because the search stops at the first band that fits.
    static constexpr std::array Bands{
        Band{0, 19'999'999},          Band{20'000'000, 49'999'999},   Band{50'000'000, 74'999'999},
        Band{75'000'000, 99'999'999}, Band{100'000'000, 149'999'999}, Band{150'000'000, 199'999'999},
        Band{200'000'000, -1}};
    _cost = cost;
    for (const auto& row : _config->TryGetRestoreUnitsConfig()) {
        // A config row needs exactly this number of damaged units, despite the name MinUnits. A
        // negative MaxCost leaves its price range open at the top, and the first matching row
        // wins.
        if (row.MinUnits == damaged && row.MinCost <= cost && (row.MaxCost < 0 || row.MaxCost >= cost)) {
            _minCost = row.MinCost;
            _maxCost = row.MaxCost;
            return Format("fix{:02}", row.ProductId);
        }
    }
    for (size_t band = 0; band < Bands.size(); ++band) {
        // Only the upper end is tested, as the bands are in rising order. A cost of 60,000,000
        // passes the first two bands, stops at index 2 and gives "fix03".
        if (Bands[band].Max < 0 || cost <= Bands[band].Max || band == Bands.size() - 1) {
            _minCost = Bands[band].Min;
            _maxCost = Bands[band].Max;
            return Format("fix{:02}", band + 1);
        }
    }
    return {};
}

// Fills the list and returns the price of repairing all of it. A missing price counts as 0, which
// lands in the first band unless a config row matches.
int64_t RestoreUnitsController::DamagedPrice(std::vector<UnitID>& damaged) const {
    _units->GetRepairableUnits(&damaged);
    const auto price = _units->GetRepairCost(0, damaged);
    return price ? price->Count : 0;
}

void RestoreUnitsController::InitState() {
    if (!_library->Get<Upgrades>())
        return ClosePopup();
    std::vector<UnitID> damaged;
    const int64_t price = DamagedPrice(damaged);
    const int count = static_cast<int>(damaged.size());
    _state.DamagedText = {count >= 5 ? Localize("IapUnitsHaveBeenDamaged", Localize("IapUnitsAll"))
                                     : Localize("IapUnitsHaveBeenDamaged", count),
                          false};
    _productID = GetProductID(price, count);
    const auto localized = _purchases->GetLocalizedPrice(_productID);
    // Without a localized price there is nothing to offer, so the popup closes instead of showing
    // a blank one.
    if (!localized)
        return ClosePopup();
    _state.PriceGroupViewState = {.Price = _purchases->CanShowPrice() ? *localized : "-",
                                  .IsLoading = _purchases->IsLoading()};
    SetState(_state);
}

void RestoreUnitsController::Buy() {
    std::vector<UnitID> damaged;
    // Damage may have changed since the popup was drawn, so the product is chosen again from the
    // present state.
    const int64_t price = DamagedPrice(damaged);
    _productID = GetProductID(price, static_cast<int>(damaged.size()));
    const auto target = _commerce->GetCommerceTarget(_productID);
    // The popup closes here only if the purchase can't be started. Otherwise it stays open until
    // OnPurchased closes it.
    if (!target ||
        !_commerce->TryPurchase({*target, CurrencyOperationContext::RestoreUnits(static_cast<int>(damaged.size()))}))
        ClosePopup();
}

void RestoreUnitsController::OnPurchased() {
    std::vector<UnitID> damaged;
    // The list is read again rather than kept from Buy, so units damaged in the meantime are
    // repaired as well. The cost and range reported are still those of the last GetProductID call.
    _units->GetRepairableUnits(&damaged);
    SendPurchaseTelemetry(static_cast<int>(damaged.size()));
    _units->IapRepairUnits(damaged);
    ClosePopup();
}

void RestoreUnitsController::SendPurchaseTelemetry(int damaged) {
    // The open band reads "200000000 - infinity", the first one "0 - 19999999".
    const std::string band = _maxCost < 0 ? Format("{} - infinity", _minCost) : Format("{} - {}", _minCost, _maxCost);
    _eventQueue->Enqueue(
        "mass-fix-purchase",
        Json::Object({{"Items", damaged}, {"Cost", band}, {"Amount", _cost}, {"ProductID", _productID}}));
}

void RestoreUnitsController::ClosePopup() {
    if (IsOpen())
        Dismiss();
}

void LastLevelController::TryToShowLastLevelCompleted() {
    if (const auto upgrades = _library->Get<Upgrades>(); upgrades && upgrades->ShowLastLevelPopup)
        _orchestrator->Open<LastLevelController>();
}

void LastLevelController::OnWindowBound() {
    On("CLOSE", [this] { Dismiss(); });
}

void LastLevelController::OnOpen() {
    // Clearing the flag on opening keeps TryToShowLastLevelCompleted quiet until the flag is set
    // again.
    if (const auto upgrades = _library->Get<Upgrades>())
        upgrades->ShowLastLevelPopup = false;
    SetState({});
}
