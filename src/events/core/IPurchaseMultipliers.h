#pragma once

enum class MultiplierType;
enum class ProductType;

/// What the events ask of the shop's multipliers of purchases. The shop's multiplier service implements it.
class IPurchaseMultipliers {
public:
    virtual ~IPurchaseMultipliers() = default;
    /// Of those that apply, the one that started first.
    virtual MultiplierType GetFirstActiveMultiplierType() const = 0;
    /// Does not ask whether that multiplier applies. `ProductType::None` stands for any product.
    virtual double GetMultiplier(MultiplierType type, ProductType productType) const = 0;
};
