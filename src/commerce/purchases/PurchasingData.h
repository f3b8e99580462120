#pragma once

#include "data/currency/PlayerCurrency.h"
#include "data/records/StoreProduct.h"

struct IAPSettings {
    std::vector<StoreProduct> shopProducts;
};

/// The contents of a pack, by kind.
struct PurchasingData {
    int Energy = 0;
    int64_t Coins = 0;
    int ActivationTokens = 0;
    int ShieldMinutes = 0;
    std::string ProductId;
    int Index = 0;
    int GoldenPieces = 0;
    int WantedTokens = 0;
    int TornadoTokens = 0;
    int SpeeUpTokens = 0;
    bool PremiumSpinWOF = false;
    int TolCars = 0;
    std::vector<PlayerCurrency> TolSpecialDealRewards;

    /// Only a numbered pack of nothing but lives or coins can be multiplied.
    bool HasMultipliablePurchase() const {
        const bool hasOthers = ActivationTokens > 0 || ShieldMinutes > 0 || GoldenPieces > 0 || WantedTokens > 0 ||
                               TornadoTokens > 0 || SpeeUpTokens > 0;
        return (Energy > 0 || Coins > 0) && !hasOthers && !ProductId.empty() && Index > 0;
    }
    std::string GetMultiplyingProductId() const { return Index < 1 ? "" : "multiply0" + std::to_string(Index); }
};
