/*
 * Plain records that describe one store purchase: what was bought, the transaction that proves it,
 * and the price paid. StorePurchase holds the three parts by value, so a copy stands on its own.
 */
#pragma once

#include <string>

enum class IapProvider { Editor, Google, Apple };
enum class IapType { None, Purchase, Subscription };

struct StoreProductInfo {
    IapProvider Provider = IapProvider::Editor;
    IapType Type = IapType::None;
    /// The short id.
    std::string ProductID;
    std::string Name;

    // Editor has no branch of its own, so a default product reports "VALVE". The pointer leads to
    // a string literal and is not to be freed.
    const char* GetStore() const {
        return Provider == IapProvider::Google ? "GOOGLE" : Provider == IapProvider::Apple ? "APPLE" : "VALVE";
    }
};

struct StorePrice {
    std::string IsoCurrencyCode;
    double Price = 0;
};

struct StoreTransactionDetails {
    std::string TransactionID;
    std::string TransactorID = "empty";
    std::string Receipt;
    std::string ReceiptSignature = "none";
};

/// A purchase that the store has been paid for.
struct StorePurchase {
    StoreProductInfo ProductInfo;
    StoreTransactionDetails TransactionDetails;
    StorePrice Price;
};
