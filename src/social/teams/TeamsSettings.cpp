#include "social/teams/TeamsSettings.h"

#include "engine/di/Service.h"

std::vector<TeamsVisualSettings::BadgeVisuals> TeamsVisualSettings::GetOrderedBadges() const {
    std::vector<BadgeVisuals> ordered;
    for (const BadgeType type : {BadgeType::Bull, BadgeType::Lion, BadgeType::Monkey})
        for (const BadgeVisuals& badge : TeamBadges)
            if (badge.Type == type)
                ordered.push_back(badge);
    return ordered;
}

REGISTER_SERVICE(TeamsSettings);
REGISTER_SERVICE(TeamsVisualSettings);
