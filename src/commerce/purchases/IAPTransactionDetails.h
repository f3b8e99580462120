#pragma once

#include "commerce/purchases/StorePurchase.h"
#include "data/kinds/MultiplierType.h"
#include "economy/PlayerCurrencyCollection.h"
#include "shell/records/IapSourceReason.h"

/// What a product does besides paying its goods.
struct PurchaseAdditionalData {
    bool BoughtTolSpecialDeal = false;
    bool BoughtPremiumDailySpin = false;
    bool BoughtRestoreUnits = false;
    bool MultipliablePurchaseDone = false;
    bool MultiplicatorBought = false;
    double Multiplier = 1;
    ::MultiplierType MultiplierType = ::MultiplierType::None;
    /// The pack's index, for a purchase that can be multiplied.
    int Index = 0;
    bool PiggyBankBought = false;
    bool TournamentEntryBought = false;
    bool SurpriseBalloonBought = false;
};

/// A completed purchase, with all that it grants.
struct IAPTransactionDetails {
    PlayerCurrencyCollection Received;
    PurchaseAdditionalData AdditionalData;
    ::StorePurchase StorePurchase;
    IapSourceReason Reason;

    const std::string& ProductId() const { return StorePurchase.ProductInfo.ProductID; }
};

/// The goods of a purchase are about to be deposited.
struct IAPBought {
    IAPTransactionDetails Data;
};
