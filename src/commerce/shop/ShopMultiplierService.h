#pragma once

#include "commerce/purchases/IAPTransactionDetails.h"
#include "data/kinds/ProductType.h"
#include "data/kinds/TlEventType.h"
#include "engine/di/Service.h"
#include "engine/system/DateTime.h"
#include "events/core/IPurchaseMultipliers.h"

#include <optional>

class EventService;
class Library;
struct WheelOfFortuneSettings;

/// Says which multiplier of purchases is in force, and how large it is.
class ShopMultiplierService : public IPurchaseMultipliers {
public:
    bool IsWofMultiplierActive() const;
    /// The event is active, and purchases are left of its add-on's `MaxPurchases`.
    bool IsPurchaseEventMultiplierActive() const;
    /// The event is active, and coupons are left of its add-on's `Coupons`.
    bool IsCouponEventMultiplierActive() const;
    bool IsGemEventMultiplierActive() const;

    /// Of those that apply, the one that started first.
    MultiplierType GetFirstActiveMultiplierType() const override;
    /// Does not ask whether that multiplier applies. `ProductType::None` stands for any product.
    double GetMultiplier(MultiplierType type, ProductType productType) const override;
    double GetActiveMultiplier(ProductType productType) const {
        return GetMultiplier(GetFirstActiveMultiplierType(), productType);
    }

private:
    std::optional<DateTime> FirstRecordStart(TlEventType type) const;

    Inject<EventService> _events;
    Inject<Library> _library;
    Inject<WheelOfFortuneSettings> _wheelSettings;
};
