#pragma once

#include "engine/base/Enum.h"

#include <string>
#include <vector>

NAMED_ENUM(InitializationFailureReason, PurchasingUnavailable = 0, NoProductsAvailable);
NAMED_ENUM(PurchaseFailureReason, PurchasingUnavailable = 0, ExistingPurchasePending, ProductUnavailable, UserCancelled,
           PaymentDeclined, DuplicateTransaction);
enum class PurchaseProcessingResult { Complete, Pending };

struct BillingProduct {
    /// The store's full id.
    std::string Id;
    bool Available = false;
    std::string LocalizedPrice;
    std::string IsoCurrencyCode;
    double Price = 0;
};

/// Something that the player has paid for.
struct BillingPurchase {
    std::string ProductId;
    std::string TransactionId;
    std::string Receipt;

    bool operator==(const BillingPurchase&) const = default;
};

/// Hears the store's answers: on the main thread, and never inside the call that asked.
class IBillingListener {
public:
    virtual ~IBillingListener() = default;

    virtual void OnInitialized(const std::vector<BillingProduct>& products) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// `Complete` confirms the purchase. Until it is confirmed, the store delivers it again at every start.
    virtual PurchaseProcessingResult ProcessPurchase(const BillingPurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
};

/// The platform's store. Every product is consumable.
class IBilling {
public:
    virtual ~IBilling() = default;

    /// The listener must last as long as the store.
    virtual void Connect(std::vector<std::string> productIds, IBillingListener& listener) = 0;
    /// Ends in one `ProcessPurchase` or `OnPurchaseFailed`. The payload comes back in the receipt.
    virtual void InitiatePurchase(const std::string& productId, const std::string& payload) = 0;
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
};
