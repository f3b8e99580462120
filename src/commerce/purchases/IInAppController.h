#pragma once

#include "data/records/StoreProduct.h"
#include "engine/base/Enum.h"
#include "shell/records/IapSourceReason.h"

enum class IAPInventoryInitialization { None, Success, Failure };
enum class IAPBillingInitialization { None, Success, Failure };
NAMED_ENUM(IAPStartError, None = 0, BillingFailure, InventoryFailure, SaveValidationError);

/// The store as the game sees it. Products go by their short ids.
class IInAppController {
public:
    virtual ~IInAppController() = default;

    virtual IAPInventoryInitialization InventoryStatus() const = 0;
    virtual IAPBillingInitialization BillingStatus() const = 0;
    virtual const std::vector<StoreProduct>& Products() const = 0;

    /// True if the purchase was started. It then ends in one `PurchaseExecutedSignal`.
    virtual bool PurchaseConsumable(const std::string& productId, const IapSourceReason& source) = 0;
    /// `None` if it can. Saves the profile, to see that it can be saved.
    virtual IAPStartError CanPurchaseConsumable(const std::string& productId) = 0;
    /// Nothing for an unknown product; an empty text until the store has answered.
    virtual std::optional<std::string> GetLocalizedPrice(std::string_view productId) const = 0;
    virtual const StoreProduct* GetStoreProduct(std::string_view productId) const = 0;
    /// Grants what the store delivered before the game was ready.
    virtual void ResolvePendingTransactions() = 0;
    /// The product has been paid for, and the store still waits for the game's confirmation.
    virtual bool HasPendingPurchase(std::string_view productId) const = 0;
};
