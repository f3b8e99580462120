/*
 * Registers the settings as a service and finds a theme's visuals by a linear search for the exact
 * key.
 */
#include "commerce/offers/SpecialOfferSettings.h"

#include "engine/base/Log.h"
#include "engine/di/Service.h"

#include <algorithm>

REGISTER_SERVICE(SpecialOfferSettings);

const SpecialOfferVisuals& SpecialOfferSettings::GetVisual(std::string_view themeKey) const {
    const auto found = std::ranges::find(Visuals, themeKey, &SpecialOfferVisuals::ThemeKey);
    if (found != Visuals.end())
        return *found;
    Log::Error("Key not present in Visuals list [{}]", themeKey);
    // Needs `Visuals` to hold at least one entry.
    return Visuals.front();
}
