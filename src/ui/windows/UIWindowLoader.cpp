#include "ui/windows/UIWindowLoader.h"

#include "engine/di/Service.h"

#include <algorithm>

REGISTER_SERVICE(UIWindowLoader);

std::string UIWindowLoader::GetUIPath(UiBlueprintType type) {
    return (IsEvent(type) ? "Blueprints/Windows/EventMain/" : "Blueprints/Windows/") + ToString(type);
}

bool UIWindowLoader::IsEvent(UiBlueprintType type) {
    using enum UiBlueprintType;
    // clang-format off
    constexpr UiBlueprintType events[] = {AttackEvent, RaidEvent, VillageDoneEvent, PuzzleEvent, TradingEvent,
        SunnyDaysEvent, PelicanPostEvent, BetBigEvent, GemEvent, PurchaseEvent, CouponEvent, ChestManiaEvent,
        PiggyBankEvent, BuildEvent, AirplanesEvent, AirBalloonsEvent, SuperAttackEvent, SuperRaidEvent, LargeCoinEvent,
        SmallCoinEvent, SuperAttackRaidEvent, SocialEvent, PyramidEventPanel, AttackManiaEvent, SpecialGiftEvent,
        TieredTravelEvent, SurpriseBalloonEvent};
    // clang-format on
    return std::ranges::count(events, type) > 0;
}

std::optional<UIWindow> UIWindowLoader::GetOrLoadSync(UiBlueprintType type) {
    if (Template blueprint = _templates->TryLoad(GetUIPath(type)))
        return UIWindow{std::move(blueprint), type};
    return std::nullopt;
}
