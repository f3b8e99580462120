/*
 * Registers the themes of tiered offers as a service and builds a theme's title from its text key
 * and two colours.
 */
#include "commerce/offers/tiered/TieredOffersSettings.h"

#include "engine/di/Service.h"
#include "ui/localization/Localization.h"

REGISTER_SERVICE(TieredOffersSettings);

std::string TieredOffersTheme::LocalizedTitle() const {
    return Localize(Title, Title1Color, Title2Color);
}
