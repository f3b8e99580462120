/*
 * Reads the add-ons of the shop events from JSON. Each field has its own fallback, so a partial
 * object still fills a whole record.
 */
#include "events/core/ShopEventAddOns.h"

#include "economy/RewardLists.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"

namespace {

// A product of nothing but blanks counts as missing and gives the fallback.
std::string ProductOr(const Json& json, std::string fallback) {
    std::string product = json.TryString();
    return Strings::Trim(product).empty() ? fallback : product;
}

} // namespace

PurchaseEventAddOnData PurchaseEventAddOnData::Deserialize(const Json& json) {
    // The fallbacks 2 and 5 repeat the defaults in the struct, so change them together. A
    // multiplier of 0 that was read is kept, as value_or steps in only when there is no number.
    return {.Multiplier = json["Multiplier"].AsDouble().value_or(2), .MaxPurchases = json["MaxPurchases"].TryInt(5)};
}

CouponEventAddOnData CouponEventAddOnData::Deserialize(const Json& json) {
    return {.Multiplier = json["Multiplier"].AsDouble().value_or(2), .Coupons = json["CouponAmount"].TryInt(1)};
}

PiggyBankAddOnData PiggyBankAddOnData::Deserialize(const Json& json) {
    // The currency type is read as a number, so its default is cast to int and the result back to
    // the enum.
    return {.MaxAmount = json["MaxAmount"].TryInt(DEFAULT_MAX),
            .Threshold = json["Threshold"].TryInt(DEFAULT_THRESHOLD),
            .Multiplier = json["Multiplier"].TryInt(DEFAULT_MULTIPLIER),
            .ProductId = ProductOr(json["ProductId"], "offer01"),
            .PurchaseLimit = json["PurchaseLimit"].TryInt(DEFAULT_PURCHASE_LIMIT),
            .LastChanceReminder = json["LastChanceReminder"].TryInt(DEFAULT_LAST_CHANCE_REMINDER),
            .Type = static_cast<CurrencyType>(json["Type"].TryInt(static_cast<int>(DEFAULT_CURRENCY_TYPE)))};
}

SurpriseBallonAddOnData SurpriseBallonAddOnData::Deserialize(const Json& json) {
    return {.ProductId = ProductOr(json["ProductId"], "balloon01"),
            .FreeRewards = RewardLists::Read(json["FreeRewards"], {.NeedsType = true}),
            .PaidRewards = RewardLists::Read(json["PaidRewards"], {.NeedsType = true})};
}
