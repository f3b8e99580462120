/*
 * Leads a purchase from the request to a grant or a reset. PurchaseProduct first stores the goods,
 * then checks the store, blocks the screen and starts the payment; the outcome returns as a
 * signal. Success goes to PurchaseHandler with the stored goods, and failure ends in Unblock.
 * _purchaseInProgress admits one purchase at a time.
 */
#include "commerce/purchases/ShopData.h"

#include "commerce/offers/LastSpecialOfferPurchaseData.h"
#include "commerce/purchases/IInAppController.h"
#include "commerce/purchases/InAppPurchaseService.h"
#include "commerce/purchases/PurchaseHandler.h"
#include "commerce/shop/CommerceService.h"
#include "data/Library.h"
#include "engine/base/Format.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "net/telemetry/EventQueue.h"
#include "ui/windows/UiOrchestrator.h"

class PurchaseTouchBlockerController;

REGISTER_SERVICE(ShopData);

void ShopData::Initialize() {
    _signal->Subscribe<PurchaseIapSignal>(this, &ShopData::OnPurchase);
    _signal->Subscribe<PurchaseExecutedSignal>(this, &ShopData::OnProductPurchased);
    _signal->Subscribe<PurchaseConsumeErrorSignal>(this, &ShopData::OnPurchaseConsumeError);
    _signal->Subscribe<PurchaseErrorSignal>(this, &ShopData::OnPurchaseError);
}

void ShopData::PurchaseProduct(const std::string& productId, const IapSourceReason& source) {
    StoreGoods(productId);
    if (const IAPStartError error = _inApps->CanPurchaseConsumable(productId); error != IAPStartError::None) {
        _eventQueue->Enqueue("purchase-start-error", ToString(error) + " " + productId);
        _commerce->PurchaseInProgress = false;
        // A purchase already under way may be for this same product, so its stored goods and order
        // are kept.
        if (!_purchaseInProgress)
            DropOrder(productId);
        return;
    }
    // The exchange reads and sets the flag in one step: a second request finds it true and stops
    // before opening another blocker.
    if (std::exchange(_purchaseInProgress, true))
        return;
    _orchestrator->Open<PurchaseTouchBlockerController>();
    _eventQueue->Enqueue("purchase-start", productId);
    if (!_inApps->PurchaseConsumable(productId, source)) {
        DropOrder(productId);
        Unblock();
    }
}

void ShopData::StoreGoods(const std::string& productId) {
    // Goods that nobody has paid for are left over from a game that was stopped at the checkout.
    if (!_purchaseInProgress && !_inApps->HasPendingPurchase(productId))
        _purchases->RemoveIAPData(productId);
    // Empty goods are not stored; the payment then relies on a fresh lookup.
    if (auto product = _handler->GetIapProductsMultiplied(productId); product && !product->Goods.empty())
        _purchases->AddIAPData({productId, std::move(product->Goods), product->Data.PiggyBankBought});
}

void ShopData::DropOrder(const std::string& productId) {
    if (_inApps->HasPendingPurchase(productId))
        return;
    _purchases->RemoveIAPData(productId);
    if (const auto order = _library->Get<LastSpecialOfferPurchaseData>(); order->IsFor(productId))
        order->ClearData();
}

void ShopData::OnProductPurchased(const PurchaseExecutedSignal& signal) {
    const std::string& productId = signal.ProductInfo.ProductID;
    if (!signal.IsSuccess()) {
        // After the other errors the order stays, because the player may have paid and the store
        // may deliver again.
        if (signal.Error == PurchaseError::FailedToBuy)
            DropOrder(productId);
        return Fail("ID: " + productId + " Error: " + signal.FailureReason);
    }

    _commerce->PurchaseInProgress = false;
    // The lookup supplies the additional data, but stored goods win. A pack ordered at double
    // value still pays double if the multiplier has ended since. Without a shop row the product
    // starts empty, and stored goods are still paid.
    auto product = _handler->GetIapProductsMultiplied(productId).value_or(PurchaseHandler::Product());
    if (const auto stored = _purchases->GetIAPData(productId); stored && !stored->Items.empty()) {
        product.Goods = stored->Items;
        // The bank's mark is saved with its goods: a product that is also sold otherwise, or a payment delivered
        // again after a restart, would else pay the bank without emptying it.
        if (stored->PiggyBank)
            product.Data = {.PiggyBankBought = true};
    }
    _handler->HandlePurchase({.Received = {std::move(product.Goods)},
                              .AdditionalData = product.Data,
                              .StorePurchase = {signal.ProductInfo, signal.TransactionDetails, signal.Price},
                              .Reason = signal.Reason});
    // Only the flag is cleared. The blocker stays open until PurchaseHandler ends its wait for the
    // server.
    _purchaseInProgress = false;
}

void ShopData::OnPurchaseError(const PurchaseErrorSignal& signal) {
    Fail(Format("Purchase error! Code: {} Error: {}", signal.ErrorCode, signal.Error));
}

void ShopData::OnPurchaseConsumeError(const PurchaseConsumeErrorSignal& signal) {
    Fail("Consume error! Error :" + signal.Error);
}

void ShopData::Fail(const std::string& error) {
    _eventQueue->Enqueue("purchase-error", error);
    Unblock();
}

void ShopData::Unblock() {
    _commerce->PurchaseInProgress = _purchaseInProgress = false;
    _orchestrator->Close<PurchaseTouchBlockerController>();
}
