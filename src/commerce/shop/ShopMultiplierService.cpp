#include "commerce/shop/ShopMultiplierService.h"

#include "data/Library.h"
#include "game/spinner/WheelOfFortuneSpin.h"
#include "net/ServerTime.h"

REGISTER_SERVICE(ShopMultiplierService);

namespace {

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
    return spin && spin->RewardIndex != -1 && spin->PurchasesMade < _wheelSettings->AllowedPurchasesPerPeriod &&
           (ServerTime::Now() - spin->SpinTime).TotalHours() <= _wheelSettings->PeriodLengthHours &&
           spin->Multiplier > 1;
}

MultiplierType ShopMultiplierService::GetFirstActiveMultiplierType() const {
    // TODO(shop): the purchase, coupon and gem events follow in this order, and each wins by an earlier start
    return IsWofMultiplierActive() ? MultiplierType::Wof : MultiplierType::None;
}

double ShopMultiplierService::GetMultiplier(MultiplierType type, ProductType productType) const {
    if (!MultiplierCovers(type, productType))
        return 1;
    // TODO(shop): for the other types, the Multiplier of the event's add-on
    const auto spin = _library->Get<WheelOfFortuneSpin>();
    return type == MultiplierType::Wof && spin ? spin->Multiplier : 1;
}
