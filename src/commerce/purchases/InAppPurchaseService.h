#pragma once

#include "commerce/purchases/IAPData.h"
#include "data/records/StoreProduct.h"
#include "engine/di/Inject.h"

class IInAppController;
class Library;

/// The store's prices for windows, and the saved goods of purchases that are under way.
class InAppPurchaseService {
public:
    /// Refuses a purchase without a product, and a second one of the same product.
    bool AddIAPData(IAPData::Purchase purchase);
    std::optional<IAPData::Purchase> GetIAPData(std::string_view productId) const;
    bool RemoveIAPData(std::string_view productId);

    /// Null for an unknown product.
    const StoreProduct* GetStoreProduct(std::string_view productId) const;
    /// Nothing for an unknown product; an empty text until the store has answered.
    std::optional<std::string> GetLocalizedPrice(std::string_view productId) const;
    bool IsLoading() const;
    bool CanShowPrice() const;

private:
    Inject<IInAppController> _controller;
    Inject<Library> _library;
};
