#pragma once

#include "data/currency/PlayerCurrency.h"

#include <string>
#include <string_view>
#include <vector>

/// The profile's side of store purchases. It lets a purchase be granted exactly once, wherever the game is stopped.
struct IAPData {
    /// The goods that were fixed when a purchase started.
    struct Purchase {
        std::string ProductId;
        std::vector<PlayerCurrency> Items;
        /// The goods are the piggy bank's, which empties in the save that grants them.
        bool PiggyBank = false;

        void Map(JsonMapper& m);
    };

    std::vector<Purchase> Purchases;
    /// The latest transactions whose goods are in this profile, oldest first.
    std::vector<std::string> GrantedTransactions;

    bool WasGranted(std::string_view transactionId) const;
    void MarkGranted(std::string transactionId);
    void Map(JsonMapper& m);
};

/// Where purchases were started from, kept on the device.
struct PurchaseDetailsCache {
    struct PurchaseData {
        std::string ProductId;
        std::string Source;
        std::string Reason;
        std::string Target;

        void Map(JsonMapper& m);
    };

    std::vector<PurchaseData> Details;

    void Map(JsonMapper& m);
};
