/*
 * Maps a window kind to the place of its template and wraps the loaded template as a `UIWindow`.
 * `GetAddress` tells the base cache where to look, and `FillFromResponse` converts what came back,
 * keeping the kind it was asked for. The constructor also publishes the service through
 * `Instance`.
 */
#include "ui/windows/UIWindowLoader.h"

#include "engine/di/Service.h"

#include <algorithm>

REGISTER_SERVICE(UIWindowLoader);

UIWindowLoader::UIWindowLoader() {
    Instance = this;
    ResourceTimeout = TimeSpan::FromSeconds(5);
}

std::string UIWindowLoader::GetUIPath(UiBlueprintType type) {
    return (IsEvent(type) ? "Blueprints/Windows/EventMain/" : "Blueprints/Windows/") + ToString(type);
}

// The list alone decides the folder: an event kind left out of it would be looked for among the
// plain windows.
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

std::optional<KilnResourceAddress> UIWindowLoader::GetAddress(const UiBlueprintType& key) {
    return KilnResourceAddress{.Url = GetUIPath(key), .Uri = ToString(key), .Type = AssetKind::Template};
}

std::optional<UIWindow> UIWindowLoader::FillFromResponse(const IAsyncResourceResponse& response,
                                                         const UiBlueprintType& key) {
    // Without a template in the response the result is empty, not a window with a blank blueprint.
    const Template* blueprint = response.As<Template>();
    return blueprint ? std::optional(UIWindow{*blueprint, key}) : std::nullopt;
}
