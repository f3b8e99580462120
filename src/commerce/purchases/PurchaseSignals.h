/*
 * Carries a store purchase over the signal bus, from the request to its outcome. ShopData
 * subscribes to the request, the outcome and the two error signals. The outcome's named
 * constructors pair each result with its error code, and that code decides whether ShopData grants
 * the goods, forgets the order or keeps it.
 */
#pragma once

#include "commerce/purchases/StorePurchase.h"
#include "economy/CurrencySignals.h"
#include "shell/records/IapSourceReason.h"

/// Asks for a store purchase.
struct PurchaseIapSignal {
    std::string ProductID;
    IapSourceReason Source;
};

/// The store is about to be asked.
struct PurchaseExecutingSignal {
    std::string ProductID;
};

// The numbers are fixed explicitly and leave out 2, so a new entry should not shift them.
enum class PurchaseError { None = 0, FailedToBuy = 1, FailedToConsume = 3, FailedToValidateSave = 4 };

/// The outcome of one store purchase.
struct PurchaseExecutedSignal {
    std::string FailureReason;
    PurchaseError Error = PurchaseError::None;
    bool Silent = false;
    IapSourceReason Reason;
    StorePrice Price;
    StoreProductInfo ProductInfo;
    StoreTransactionDetails TransactionDetails;

    bool IsSuccess() const { return Error == PurchaseError::None; }

    static PurchaseExecutedSignal Success(const StorePurchase& purchase, bool silent, IapSourceReason reason) {
        // Error is not set and keeps its default None, which is what IsSuccess tests.
        return {.Silent = silent,
                .Reason = std::move(reason),
                .Price = purchase.Price,
                .ProductInfo = purchase.ProductInfo,
                .TransactionDetails = purchase.TransactionDetails};
    }
    // The one failure after which ShopData drops the order, unless a payment is pending.
    static PurchaseExecutedSignal StoreFailure(StoreProductInfo product, std::string reason) {
        return {
            .FailureReason = std::move(reason), .Error = PurchaseError::FailedToBuy, .ProductInfo = std::move(product)};
    }
    /// The player has paid, and the store will deliver the purchase again.
    static PurchaseExecutedSignal SaveValidationFailure(StoreProductInfo product) {
        // No reason text is given, so FailureReason stays empty in ShopData's log entry.
        return {.Error = PurchaseError::FailedToValidateSave, .ProductInfo = std::move(product)};
    }
    static PurchaseExecutedSignal ConsumingError(StoreProductInfo product) {
        return {.Error = PurchaseError::FailedToConsume, .ProductInfo = std::move(product)};
    }
};

struct InAppsInitializedSignal {
    bool IsSuccess = false;
    std::string FailureReason;

    static InAppsInitializedSignal Success() { return {true}; }
    static InAppsInitializedSignal Failure(std::string reason) { return {false, std::move(reason)}; }
};

struct PurchaseErrorSignal {
    std::string Error;
    int ErrorCode = 0;
};

struct PurchaseConsumeErrorSignal {
    std::string Error;
};
