/*
 * Defines the three-part key that identifies something to buy, along with the records that carry
 * it to payment and to the shop. The factories fix how each kind packs its data into Target and
 * SubTarget, and CommerceService unpacks it by the same rules. Equality and hash use all three
 * parts, so a lookup in the shop table succeeds only if SubTarget matches too.
 */
#pragma once

#include "data/currency/PlayerCurrency.h"
#include "data/kinds/ProductType.h"
#include "economy/CurrencyOperationContext.h"

#include <cstdint>
#include <functional>

class JsonMapper;

/// The key of anything that can be bought.
struct CommerceTarget {
    ProductType Type = ProductType::None;
    int Target = 0;
    // Its meaning depends on Type: a village level for chests and coin packs, an amount for an
    // Exchange, and otherwise usually zero.
    int64_t SubTarget = 0;

    bool operator==(const CommerceTarget&) const = default;
    std::string ToString() const;
    void Map(JsonMapper& m);

    static CommerceTarget None() { return {ProductType::None}; }
    // Factories without an argument leave Target and SubTarget at zero, so a shop row for them
    // must have zeros there as well.
    static CommerceTarget TornadoRefresh() { return {ProductType::TornadoRefresh}; }
    static CommerceTarget MarkWanted() { return {ProductType::MarkWanted}; }
    static CommerceTarget ActivateMrMax() { return {ProductType::ActivateMrMax}; }
    static CommerceTarget UseCarSpeedup() { return {ProductType::UseCarSpeedup}; }
    static CommerceTarget PremiumDailySpin() { return {ProductType::PremiumDailySpin}; }
    static CommerceTarget UseGoldenPiece() { return {ProductType::UseGoldenPiece}; }
    static CommerceTarget UseShield() { return {ProductType::UseShield}; }
    static CommerceTarget CarSpeedup() { return {ProductType::CarSpeedup, 1}; }
    static CommerceTarget BuyCar() { return {ProductType::Car}; }
    // Leaves SubTarget at zero. CommerceService::GetCommerceTarget is the one that fills in the
    // level by which coin pack rows are keyed.
    static CommerceTarget CoinPack(int index) { return {ProductType::CoinPack, index}; }
    static CommerceTarget EnergyPack(int index) { return {ProductType::SpinPack, index}; }
    static CommerceTarget HardCurrencyPack(int index) { return {ProductType::HardCurrency, index}; }
    static CommerceTarget GoldenPuzzlePack(int index) { return {ProductType::GoldenPuzzlePack, index}; }
    static CommerceTarget ShieldItem(int index) { return {ProductType::Shield, index}; }
    static CommerceTarget MrMaxToken(int index) { return {ProductType::MrMaxToken, index}; }
    static CommerceTarget TornadoToken(int index) { return {ProductType::TornadoToken, index}; }
    static CommerceTarget WantedToken(int index) { return {ProductType::WantedToken, index}; }
    static CommerceTarget IapMultiply(int index) { return {ProductType::IapMultiply, index}; }
    static CommerceTarget TolSpecialDeal(int index) { return {ProductType::TolSpecialDeal, index}; }
    static CommerceTarget PiggyBank(int index) { return {ProductType::PiggyBank, index}; }
    static CommerceTarget UpgradeUnit(int unitID) { return {ProductType::UnitUpgrade, unitID}; }
    static CommerceTarget RepairUnit(int unitID) { return {ProductType::UnitRepair, unitID}; }
    // The price travels in the key, and GetCost charges exactly this number.
    static CommerceTarget Spin(int energyPrice) { return {ProductType::Spin, energyPrice}; }
    // The level is stored as given. Chest rows count levels from one above Upgrades, so the caller
    // has to pass the raised number.
    static CommerceTarget Chest(ChestType type, int villageLevel) {
        return {ProductType::Chest, static_cast<int>(type), villageLevel};
    }
    // CommerceService::GetExchangeTarget reads these fields back, so both must change together.
    static CommerceTarget Exchange(const PlayerCurrency& needed) {
        return {ProductType::Exchange, static_cast<int>(needed.Type), needed.Count};
    }
};

namespace CommerceTargetComparable {

/// The key by which targets are sorted, ascending.
int64_t Default(const CommerceTarget& target);

} // namespace CommerceTargetComparable

/// What is being bought, and the tag that its payment carries.
struct CommerceActionContext {
    CommerceTarget Target;
    CurrencyOperationContext Context;
};

/// Asks the shop to show the row that covers a shortage.
struct FocusOnCommerceTarget {
    CommerceActionContext Context;
};

// Must cover no field that equality ignores, or equal keys could land in different buckets.
template <>
struct std::hash<CommerceTarget> {
    size_t operator()(const CommerceTarget& key) const {
        size_t hash = static_cast<size_t>(key.Type);
        // Multiplication binds tighter than the exclusive or. For Type 1, Target 2 and SubTarget
        // 3, 397 ^ 2 is 399, then 399 * 397 is 158403, and ^ 3 gives 158400. The order of the
        // parts matters.
        for (const int64_t part : {int64_t{key.Target}, key.SubTarget})
            hash = hash * 397 ^ static_cast<size_t>(part);
        return hash;
    }
};
