/*
 * Keeps the goods of started purchases in the profile's IAPData, one record for each product, and
 * passes price questions on to the store controller.
 */
#include "commerce/purchases/InAppPurchaseService.h"

#include "commerce/purchases/IInAppController.h"
#include "data/Library.h"
#include "engine/di/Service.h"

#include <algorithm>

REGISTER_SERVICE(InAppPurchaseService);

bool InAppPurchaseService::AddIAPData(IAPData::Purchase purchase) {
    if (purchase.ProductId.empty() || GetIAPData(purchase.ProductId))
        return false;
    _library->Get<IAPData>()->Purchases.push_back(std::move(purchase));
    return true;
}

std::optional<IAPData::Purchase> InAppPurchaseService::GetIAPData(std::string_view productId) const {
    const auto data = _library->Get<IAPData>();
    const auto found = std::ranges::find(data->Purchases, productId, &IAPData::Purchase::ProductId);
    // Returns a copy, so changing it does not change the saved record.
    return found == data->Purchases.end() ? std::nullopt : std::optional(*found);
}

bool InAppPurchaseService::RemoveIAPData(std::string_view productId) {
    return std::erase_if(_library->Get<IAPData>()->Purchases,
                         [&](const IAPData::Purchase& purchase) { return purchase.ProductId == productId; }) > 0;
}

const StoreProduct* InAppPurchaseService::GetStoreProduct(std::string_view productId) const {
    return _controller->GetStoreProduct(productId);
}

std::optional<std::string> InAppPurchaseService::GetLocalizedPrice(std::string_view productId) const {
    return _controller->GetLocalizedPrice(productId);
}

// Waiting ends when the inventory has an answer or billing has failed. After a failure both this
// and CanShowPrice are false, so a window must handle that third case.
bool InAppPurchaseService::IsLoading() const {
    return _controller->InventoryStatus() == IAPInventoryInitialization::None &&
           _controller->BillingStatus() != IAPBillingInitialization::Failure;
}

bool InAppPurchaseService::CanShowPrice() const {
    // Both parts must have succeeded, since a price comes from the inventory and buying needs
    // billing.
    return _controller->InventoryStatus() == IAPInventoryInitialization::Success &&
           _controller->BillingStatus() == IAPBillingInitialization::Success;
}
