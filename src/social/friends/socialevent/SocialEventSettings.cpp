/*
 * Registers the social event's default invite count and daily reward as a service.
 */
#include "social/friends/socialevent/SocialEventSettings.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(SocialEventSettings);
