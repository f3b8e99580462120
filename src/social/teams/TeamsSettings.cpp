/*
 * Builds the badge table in the order bull, lion, monkey and regroups it by kind on request; both
 * settings types are registered as services.
 */
#include "social/teams/TeamsSettings.h"

#include "engine/di/Service.h"

TeamsVisualSettings::TeamsVisualSettings() {
    int id = 0;
    // Ids run on across the kinds while the variant restarts, so "lion_2" gets id 6.
    for (const auto& [type, kind] :
         {std::pair{BadgeType::Bull, "bull"}, {BadgeType::Lion, "lion"}, {BadgeType::Monkey, "monkey"}})
        for (int variant = 1; variant <= 4; ++variant)
            TeamBadges.push_back({type, ++id, {"teambadges", std::string(kind) + "_" + std::to_string(variant)}});
}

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
