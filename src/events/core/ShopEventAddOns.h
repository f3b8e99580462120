#pragma once

#include "data/currency/PlayerCurrency.h"

#include <string>
#include <vector>

class Json;

/// The add-on of the purchase event: purchases are multiplied, a number of times.
struct PurchaseEventAddOnData {
    double Multiplier = 2;
    int MaxPurchases = 5;

    static PurchaseEventAddOnData Deserialize(const Json& json);
};

/// The add-on of the coupon event.
struct CouponEventAddOnData {
    double Multiplier = 2;
    int Coupons = 1;

    static CouponEventAddOnData Deserialize(const Json& json);
};

/// The add-on of the piggy bank: what fills it, how much it holds and what breaks it.
struct PiggyBankAddOnData {
    static constexpr int DEFAULT_MAX = 1000;
    static constexpr int DEFAULT_THRESHOLD = 500;
    static constexpr int DEFAULT_MULTIPLIER = 1;
    static constexpr int DEFAULT_PURCHASE_LIMIT = 1;
    static constexpr int DEFAULT_LAST_CHANCE_REMINDER = 60;
    static constexpr CurrencyType DEFAULT_CURRENCY_TYPE = CurrencyType::Energy;

    int MaxAmount = DEFAULT_MAX;
    /// From this amount on the bank can be bought.
    int Threshold = DEFAULT_THRESHOLD;
    int Multiplier = DEFAULT_MULTIPLIER;
    /// The short store product that breaks the bank.
    std::string ProductId = "offer01";
    int PurchaseLimit = DEFAULT_PURCHASE_LIMIT;
    int LastChanceReminder = DEFAULT_LAST_CHANCE_REMINDER;
    /// Coins or energy; any other type leaves the bank unfilled.
    CurrencyType Type = DEFAULT_CURRENCY_TYPE;

    static PiggyBankAddOnData Deserialize(const Json& json);
};

/// The add-on of the surprise balloon: a free reward, and one that is bought.
struct SurpriseBallonAddOnData {
    std::string ProductId = "balloon01";
    std::vector<PlayerCurrency> FreeRewards;
    std::vector<PlayerCurrency> PaidRewards;

    static SurpriseBallonAddOnData Deserialize(const Json& json);
};
