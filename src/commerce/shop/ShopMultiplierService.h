#pragma once

#include "commerce/purchases/IAPTransactionDetails.h"
#include "commerce/shop/ProductType.h"
#include "engine/di/Service.h"

class Library;
struct WheelOfFortuneSettings;

/// Says which multiplier of purchases is in force, and how large it is.
class ShopMultiplierService {
public:
    bool IsWofMultiplierActive() const;
    // TODO(shop): the event PurchaseMultiplier is active, and PurchasesMade is below its add-on's MaxPurchases
    bool IsPurchaseEventMultiplierActive() const { return false; }
    // TODO(shop): the event CouponEvent is active, and CouponsUsed is below its add-on's Coupons
    bool IsCouponEventMultiplierActive() const { return false; }
    // TODO(shop): the event GemsMultiplier is active
    bool IsGemEventMultiplierActive() const { return false; }

    /// Of those that apply, the one that started first.
    MultiplierType GetFirstActiveMultiplierType() const;
    /// Does not ask whether that multiplier applies. `ProductType::None` stands for any product.
    double GetMultiplier(MultiplierType type, ProductType productType) const;
    double GetActiveMultiplier(ProductType productType) const {
        return GetMultiplier(GetFirstActiveMultiplierType(), productType);
    }

private:
    Inject<Library> _library;
    Inject<WheelOfFortuneSettings> _wheelSettings;
};
