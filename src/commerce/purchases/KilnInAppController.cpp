/*
 * Connects the game to the platform's store: it lists products, starts purchases and grants what
 * the store delivers. Initialize copies the products and connects to billing, whose answers come
 * back through the On... methods and ProcessPurchase. Deliveries that cannot be granted yet wait
 * in PendingProducts, and until ResolvePendingTransactions has been called that is all of them.
 * Both paths to a grant save the profile, describe the purchase and call Grant, and the store is
 * told that a purchase is complete after Grant returns true.
 */
#include "commerce/purchases/KilnInAppController.h"

#include "commerce/purchases/IAPData.h"
#include "commerce/purchases/PurchaseSignals.h"
#include "core/extensions/RandomExtensions.h"
#include "data/Library.h"
#include "data/LocalCache.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonFields.h"
#include "net/profile/DataLoader.h"
#include "net/telemetry/EventQueue.h"

REGISTER_SERVICE(KilnInAppController, IInAppController, IStartupPurchases);

namespace {

struct KilnIapReceipt {
    std::string Store;
    std::string TransactionID;
    std::string Payload;

    void Map(JsonMapper& m) { MAP_FIELDS(m, Store, TransactionID, Payload); }
};

// Takes the inner payload out of a receipt wrapped in JSON. Text that does not parse, or that has
// no payload, is returned unchanged.
std::string PayloadOfReceipt(const std::string& text) {
    const auto receipt = FromJson<KilnIapReceipt>(Json::TryParse(text).value_or(Json()));
    return receipt.Payload.empty() ? text : receipt.Payload;
}

StoreProductInfo InfoOfProduct(const StoreProduct& product) {
    return {IapProvider::Apple, IapType::Purchase, product.ProductID, product.productName};
}

} // namespace

void KilnInAppController::Initialize() {
    std::vector<std::string> storeIds;
    for (const auto& row : _library->GetAll<StoreProduct>()) {
        // A copy, so the prices that the store sends later are not written into the library's
        // rows.
        _products.push_back(*row);
        storeIds.push_back(ProductPrefix + row->ProductID);
    }
    _billing->Connect(std::move(storeIds), *this);
}

void KilnInAppController::OnInitialized(const std::vector<BillingProduct>& products) {
    for (const BillingProduct& listed : products) {
        // The store lists prefixed ids, while _products holds the short ones. Entries that match
        // no known product are skipped.
        const auto product =
            std::ranges::find(_products, RandomExtensions::TrySmallProductId(listed.Id), &StoreProduct::ProductID);
        if (product == _products.end())
            continue;
        // An unavailable product shows "-" and keeps the currency and price it had before.
        product->localizedPriceString = listed.Available ? listed.LocalizedPrice : "-";
        if (listed.Available) {
            product->isoCurrencyCode = listed.IsoCurrencyCode;
            product->price = listed.Price;
        }
    }
    // Both statuses are set before the signal, so a listener that asks for them already sees
    // Success.
    _inventoryStatus = IAPInventoryInitialization::Success;
    _billingStatus = IAPBillingInitialization::Success;
    _signal->Fire(InAppsInitializedSignal::Success());
    if (const auto cache = _library->Get<LocalCache>())
        cache->StoreProductHistory.Products = _products;
}

void KilnInAppController::OnInitializeFailed(InitializationFailureReason reason) {
    _inventoryStatus = IAPInventoryInitialization::Failure;
    _billingStatus = IAPBillingInitialization::Failure;
    _eventQueue->Enqueue("inapp-error", ToString(reason));
    _signal->Fire(InAppsInitializedSignal::Failure(ToString(reason)));
}

const StoreProduct* KilnInAppController::GetStoreProduct(std::string_view productId) const {
    const auto found = std::ranges::find(_products, productId, &StoreProduct::ProductID);
    return found == _products.end() ? nullptr : &*found;
}

std::optional<std::string> KilnInAppController::GetLocalizedPrice(std::string_view productId) const {
    const StoreProduct* product = GetStoreProduct(productId);
    return product ? std::optional(product->localizedPriceString) : std::nullopt;
}

bool KilnInAppController::HasPendingPurchase(std::string_view productId) const {
    return std::ranges::any_of(PendingProducts, [&](const BillingPurchase& purchase) {
        return RandomExtensions::TrySmallProductId(purchase.ProductId) == productId;
    });
}

IAPStartError KilnInAppController::CanPurchaseConsumable(const std::string& productId) {
    // The cheap checks come first, because the last one writes the profile each time it is
    // reached.
    if (_billingStatus != IAPBillingInitialization::Success)
        return IAPStartError::BillingFailure;
    if (_inventoryStatus != IAPInventoryInitialization::Success)
        return IAPStartError::InventoryFailure;
    return _dataLoader->SaveLocal().Status ? IAPStartError::None : IAPStartError::SaveValidationError;
}

bool KilnInAppController::PurchaseConsumable(const std::string& productId, const IapSourceReason& source) {
    Trace("start");
    // The outcome of an unknown product would reach nobody.
    if (!GetStoreProduct(productId) || CanPurchaseConsumable(productId) != IAPStartError::None) {
        Trace("end :: cannot purchase consumable");
        return false;
    }
    // Fired before the store is called, so listeners know of the purchase before any outcome can
    // arrive. The source travels with the request as JSON text.
    _signal->Fire(PurchaseExecutingSignal{productId});
    _billing->InitiatePurchase(ProductPrefix + productId, ToJson(source).ToText());
    return true;
}

PurchaseProcessingResult KilnInAppController::ProcessPurchase(const BillingPurchase& purchase) {
    constexpr const char* SaveFailed = "process :: save failed :: moved to pending";
    Trace("process :: transactionId :: " + purchase.TransactionId);
    // Too early to grant: the purchase is parked, and ResolvePendingTransactions picks it up.
    if (!PendingTransactionsResolved)
        return KeepPending(purchase, "process :: pending :: transactionId :: " + purchase.TransactionId);
    const auto described = Describe(purchase);
    if (!described)
        return KeepPending(purchase, "process :: invalid :: transactionId :: " + purchase.TransactionId);
    // Saving first shows that the profile can be written before any goods are paid. It also puts
    // earlier grants on disk, which matters because Grant can answer true from the record in
    // memory alone. On failure the purchase stays pending and listeners are told of the failed
    // save.
    if (!_dataLoader->SaveLocal().Status) {
        _signal->Fire(PurchaseExecutedSignal::SaveValidationFailure(described->ProductInfo));
        return KeepPending(purchase, SaveFailed);
    }
    if (!Grant(*described))
        return KeepPending(purchase, SaveFailed);
    // The same purchase may have been parked by an earlier delivery. If it stayed in the list,
    // HasPendingPurchase would go on reporting it.
    std::erase(PendingProducts, purchase);
    return PurchaseProcessingResult::Complete;
}

void KilnInAppController::OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) {
    Trace("failed :: reason :: " + ToString(reason));
    // A failure of an unknown product leaves a trace but fires no signal, as there is no product
    // info to send.
    if (const StoreProduct* product = GetStoreProduct(RandomExtensions::TrySmallProductId(productId)))
        _signal->Fire(PurchaseExecutedSignal::StoreFailure(InfoOfProduct(*product), ToString(reason)));
}

void KilnInAppController::ResolvePendingTransactions() {
    Trace("resolve pending :: start");
    // Set before the save is tried. Even if that save fails, later deliveries go through
    // ProcessPurchase in full instead of being parked at once.
    PendingTransactionsResolved = true;
    if (!_dataLoader->SaveLocal().Status)
        return Trace("resolve pending :: no local save");

    std::string report = Format("count = {} ", PendingProducts.size());
    // Walks over a copy, because the loop erases from PendingProducts and would otherwise
    // invalidate its own iterators.
    for (const BillingPurchase& purchase : std::vector(PendingProducts)) {
        const auto described = Describe(purchase);
        // An unknown product concerns this purchase alone, so the loop goes on and leaves it
        // pending. A failed grant below ends the loop, and the remaining purchases stay pending
        // too.
        if (!described)
            continue;
        if (!Grant(*described))
            break;
        std::erase(PendingProducts, purchase);
        // Confirmed only after the grant. If the transaction is delivered again before the store
        // has taken the confirmation, Grant finds it recorded and does not pay twice.
        _billing->ConfirmPendingPurchase(purchase.TransactionId);
        report += " " + described->ProductInfo.ProductID + " ";
    }
    _eventQueue->Enqueue("purchase-resolve-pending", report);
}

// Turns the store's record into the game's own, with the short product id, the unwrapped receipt
// and the price last listed. Gives nothing for a product that is not in _products.
std::optional<StorePurchase> KilnInAppController::Describe(const BillingPurchase& purchase) const {
    const StoreProduct* product = GetStoreProduct(RandomExtensions::TrySmallProductId(purchase.ProductId));
    if (!product)
        return std::nullopt;
    return StorePurchase{InfoOfProduct(*product),
                         {.TransactionID = purchase.TransactionId, .Receipt = PayloadOfReceipt(purchase.Receipt)},
                         {product->isoCurrencyCode, product->price}};
}

// Pays a purchase once for each transaction id. The goods are not deposited here: a listener to
// the success signal has to deposit them and call MarkGranted while the signal is being fired.
bool KilnInAppController::Grant(const StorePurchase& purchase) {
    const auto isGranted = [&] {
        return _library->Get<IAPData>()->WasGranted(purchase.TransactionDetails.TransactionID);
    };
    if (isGranted())
        return true;
    // Firing inside SaveInOneWrite puts the goods and the transaction's mark in the same save, so
    // neither is stored without the other.
    const bool saved = _dataLoader->SaveInOneWrite(
        [&] { _signal->Fire(PurchaseExecutedSignal::Success(purchase, false, IapSourceReason::None())); });
    // A successful write is not enough. If no listener marked the transaction, the answer is false
    // and the purchase stays pending.
    return saved && isGranted();
}

PurchaseProcessingResult KilnInAppController::KeepPending(const BillingPurchase& purchase, const std::string& trace) {
    Trace(trace);
    // The store may deliver the same purchase repeatedly; it is listed once, so resolving handles
    // it once.
    if (std::ranges::count(PendingProducts, purchase) == 0)
        PendingProducts.push_back(purchase);
    return PurchaseProcessingResult::Pending;
}

void KilnInAppController::Trace(const std::string& text) {
    _eventQueue->Enqueue("iap-debug", text);
}
