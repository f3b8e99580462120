/*
 * Looks up how a frenzy's items fly and draws random balloon parts from the lists held in the
 * settings.
 */
#include "events/frenzy/FrenzySettings.h"

#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/system/Random.h"

REGISTER_SERVICE(FrenzySettings);

const FrenzyVisuals& FrenzySettings::GetVisual(TlEventType type) const {
    switch (type) {
    case TlEventType::AirBalloons: return AirBalloonsVisual;
    case TlEventType::Airplanes: return MissingAirplanesVisual;
    case TlEventType::PelicanPost: return PelicanPostVisual;
    default: Log::Error("No visual for event type : {}", ToString(type)); return PelicanPostVisual;
    }
}

std::optional<std::pair<SpriteSheetAddress, SpriteSheetAddress>>
FrenzySettings::GetRandomAirBallonVisuals(Random& random) const {
    const auto& top = EventAirBalloonVisuals.TopParts;
    const auto& bottom = EventAirBalloonVisuals.BottomParts;
    if (top.empty() || bottom.empty())
        return std::nullopt;
    // The two draws are independent, so 5 tops and 2 baskets give 10 balloons. Range must leave
    // out its upper bound, because an index equal to the size is past the end.
    return std::pair(top[random.Range(0, static_cast<int>(top.size()))],
                     bottom[random.Range(0, static_cast<int>(bottom.size()))]);
}
