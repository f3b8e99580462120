/*
 * Works out which purchase multiplier is in force and what it is worth for a product. The activity
 * checks combine the events' state with the player's own records of spins, purchases and coupons.
 * The choice goes to the active multiplier that started first, and multipliers are not added up or
 * combined. Its size is then read separately, after a check that it covers the product at all.
 * Nothing is cached, so each answer follows the library and the events as they are at the call.
 */
#include "commerce/shop/ShopMultiplierService.h"

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/profile/ShopEventRecords.h"
#include "data/profile/WheelOfFortuneSpin.h"
#include "events/core/EventAddOns.h"
#include "events/core/EventData.h"
#include "events/core/EventService.h"
#include "events/core/ShopEventAddOns.h"

REGISTER_SERVICE(ShopMultiplierService, IPurchaseMultipliers);

namespace {

// `None` as the product passes for each of the multiplier types listed here, which lets a caller
// ask for the size without naming a product. A type that is not listed covers nothing, not even
// `None`.
bool MultiplierCovers(MultiplierType type, ProductType product) {
    using enum ProductType;
    const auto among = [&](std::initializer_list<ProductType> covered) {
        return product == None || std::ranges::find(covered, product) != covered.end();
    };
    switch (type) {
    case MultiplierType::Wof:
        return among({CoinPack, SpinPack, TornadoToken, WantedToken, MrMaxToken, GoldenPuzzlePack, HardCurrency});
    case MultiplierType::PurchaseEvent:
    case MultiplierType::CouponEvent: return among({CoinPack, SpinPack});
    case MultiplierType::GemEvent: return among({HardCurrency});
    default: return false;
    }
}

} // namespace

bool ShopMultiplierService::IsWofMultiplierActive() const {
    const auto spin = _library->Get<WheelOfFortuneSpin>();
    // An index of -1 rules the spin out. The count of purchases is exclusive and the time
    // inclusive: with 3 allowed purchases and 24 hours, the multiplier ends at the third purchase,
    // but still holds at exactly 24 hours.
    return spin && spin->RewardIndex != -1 && spin->PurchasesMade < _wheelSettings->AllowedPurchasesPerPeriod &&
           (ServerTime::Now() - spin->SpinTime).TotalHours() <= _wheelSettings->PeriodLengthHours &&
           spin->Multiplier > 1;
}

// The shop asks these every frame. An event without a state is not active, and asking whether it is changes
// nothing: its records are then left unread.

bool ShopMultiplierService::IsPurchaseEventMultiplierActive() const {
    if (!_events->GetEventState(TlEventType::PurchaseMultiplier))
        return false;
    const auto* addOn = _events->GetAdditionalDataTyped<PurchaseEventAddOnData>(TlEventType::PurchaseMultiplier);
    const auto made = _library->Get<PurchaseMultiplierEventData>();
    return _events->IsEventActive(TlEventType::PurchaseMultiplier) && addOn && made &&
           made->PurchasesMade < addOn->MaxPurchases;
}

bool ShopMultiplierService::IsCouponEventMultiplierActive() const {
    if (!_events->GetEventState(TlEventType::CouponEvent))
        return false;
    const auto* addOn = _events->GetAdditionalDataTyped<CouponEventAddOnData>(TlEventType::CouponEvent);
    const auto used = _library->Get<CouponEventCache>();
    return _events->IsEventActive(TlEventType::CouponEvent) && addOn && used && used->CouponsUsed < addOn->Coupons;
}

bool ShopMultiplierService::IsGemEventMultiplierActive() const {
    return _events->IsEventActive(TlEventType::GemsMultiplier);
}

// Takes the first record in the library's order, which need not be the earliest one of that type.
std::optional<DateTime> ShopMultiplierService::FirstRecordStart(TlEventType type) const {
    for (const auto& record : _library->GetAll<EventData>())
        if (record->Type == type)
            return record->StartedAt;
    return std::nullopt;
}

MultiplierType ShopMultiplierService::GetFirstActiveMultiplierType() const {
    // Starting from the latest possible date lets any earlier start win.
    DateTime best = DateTime::MaxValue();
    MultiplierType first = MultiplierType::None;
    const auto consider = [&](MultiplierType type, std::optional<DateTime> start) {
        // The comparison is strict, so on equal starts the one considered earlier stays: wheel,
        // purchase event, coupon event, gem event. A multiplier without a known start is passed
        // over, even if it is active.
        if (start && *start < best) {
            best = *start;
            first = type;
        }
    };
    if (IsWofMultiplierActive())
        consider(MultiplierType::Wof, _library->Get<WheelOfFortuneSpin>()->SpinTime);
    if (IsPurchaseEventMultiplierActive())
        consider(MultiplierType::PurchaseEvent, _library->Get<PurchaseMultiplierEventData>()->StartTime);
    if (IsCouponEventMultiplierActive())
        consider(MultiplierType::CouponEvent, FirstRecordStart(TlEventType::CouponEvent));
    if (IsGemEventMultiplierActive())
        consider(MultiplierType::GemEvent, FirstRecordStart(TlEventType::GemsMultiplier));
    return first;
}

double ShopMultiplierService::GetMultiplier(MultiplierType type, ProductType productType) const {
    // A multiplier of 1 means no change. If the gem event is the one in force, a coin pack gets 1
    // here, because that event covers hard currency alone.
    if (!MultiplierCovers(type, productType))
        return 1;
    switch (type) {
    case MultiplierType::Wof: {
        const auto spin = _library->Get<WheelOfFortuneSpin>();
        return spin ? spin->Multiplier : 1;
    }
    case MultiplierType::PurchaseEvent: {
        const auto* addOn = _events->GetAdditionalDataTyped<PurchaseEventAddOnData>(TlEventType::PurchaseMultiplier);
        return addOn ? addOn->Multiplier : 1;
    }
    case MultiplierType::CouponEvent: {
        const auto* addOn = _events->GetAdditionalDataTyped<CouponEventAddOnData>(TlEventType::CouponEvent);
        return addOn ? addOn->Multiplier : 1;
    }
    case MultiplierType::GemEvent: {
        const auto* addOn = _events->GetAdditionalDataTyped<GemEventData>(TlEventType::GemsMultiplier);
        return addOn ? addOn->Multiplier : 1;
    }
    default: return 1;
    }
}
