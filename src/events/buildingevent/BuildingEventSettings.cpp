/*
 * Builds the layout and art tables of the building event once, in the constructor, and answers
 * lookups into them. The constructor generates two themes whose layouts differ only in their theme
 * number, then fills in the toolbox and rarity sprite addresses. Location and building lookups
 * search by id, copy the match into the caller's struct and return whether one was found; a
 * building is looked up through its location. The const lookups don't change the tables, so they
 * can be called in any order.
 */
#include "events/buildingevent/BuildingEventSettings.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(BuildingEventSettings);

namespace {

constexpr int Locations = 3;
constexpr int BuildingsPerLocation = 4;

/// The map holds the locations one above the other, the first at the bottom; a location holds its buildings two by
/// two. Positions are from the centre of their area.
BuildingEventThemeSettings Theme(int theme) {
    BuildingEventThemeSettings settings{.Theme = theme};
    for (int location = 1; location <= Locations; ++location) {
        // Gives -260, 0 and 260 for locations 1, 2 and 3. The step of 260 exceeds the height of
        // 240, leaving 20 units between neighbours, so change the two together.
        const float y = -260.0f + 260.0f * static_cast<float>(location - 1);
        // Odd locations sit to the left and even ones to the right, which makes a zigzag up the
        // map.
        const float x = location % 2 == 0 ? 120.0f : -120.0f;
        BuildingEventLocationSettings entry{.LocationId = location,
                                            .LocationPosition = {.MainPosition = {x, y},
                                                                 .MainSize = {600, 240},
                                                                 .IconPosition = {-160, 0},
                                                                 .IconSize = {200, 200},
                                                                 .RewardPosition = {110, -50},
                                                                 .LockPosition = {-160, 0}}};
        for (int building = 1; building <= BuildingsPerLocation; ++building) {
            // Buildings 1 and 3 take the left column, 2 and 4 the right. With a width of 420,
            // centres at -230 and 230 leave a gap of 40.
            const float column = (building - 1) % 2 == 0 ? -230.0f : 230.0f;
            // Buildings 1 and 2 share the row at -215, 3 and 4 the one at 215. This split assumes
            // four buildings: a fifth would land on the third.
            const float row = building <= 2 ? -215.0f : 215.0f;
            entry.BuildingSettings.push_back({.BuildingId = building,
                                              .BuildingPosition = {.MainPosition = {column, row},
                                                                   .MainSize = {420, 410},
                                                                   .IconPosition = {0, 50},
                                                                   .IconSize = {230, 230},
                                                                   .OrderInLayer = building},
                                              .RewardPosition = {{0, -84}}});
        }
        settings.LocationSettings.push_back(std::move(entry));
    }
    return settings;
}

} // namespace

BuildingEventSettings::BuildingEventSettings() {
    // Each theme's number equals its index here. IsThemeAvailable checks against the size of this
    // list while the lookups compare the Theme field, so keep the numbers contiguous from 0.
    ThemeSettings = {Theme(0), Theme(1)};
    ToolboxSettings = {.BasicToolbox = {.Title = "BasicToolboxName",
                                        .ClosedPath = {"buildingevent", "toolbox_closed"},
                                        .OpenPath = {"buildingevent", "toolbox_open"},
                                        .BotPath = {"buildingevent", "toolbox_bottom"}},
                       .SpecialToolbox = {.Title = "SpecialToolboxName",
                                          .ClosedPath = {"buildingevent", "toolbox_special_closed"},
                                          .OpenPath = {"buildingevent", "toolbox_special_open"},
                                          .BotPath = {"buildingevent", "toolbox_special_bottom"}}};
    SupplyRarityVisuals = {.Common = {"buildingevent", "rarity_common"},
                           .Rare = {"buildingevent", "rarity_rare"},
                           .VeryRare = {"buildingevent", "rarity_veryrare"},
                           .Epic = {"buildingevent", "rarity_epic"},
                           .Legendary = {"buildingevent", "rarity_legendary"}};
}

bool BuildingEventSettings::GetLocationSettings(int locationId, int theme,
                                                BuildingEventLocationSettings& settings) const {
    // Clears whatever the caller passed in, so a failed lookup leaves default settings and not
    // those of an earlier call.
    settings = {};
    for (const BuildingEventThemeSettings& entry : ThemeSettings) {
        if (entry.Theme != theme)
            continue;
        for (const BuildingEventLocationSettings& location : entry.LocationSettings)
            if (location.LocationId == locationId) {
                settings = location;
                return true;
            }
        // The first entry with the requested theme decides; an unknown location doesn't fall back
        // to another theme.
        return false;
    }
    return false;
}

bool BuildingEventSettings::GetBuildingSettings(int locationId, int buildingId, int theme,
                                                BuildingEventBuildingSettings& settings) const {
    settings = {};
    BuildingEventLocationSettings location;
    // An unknown theme or location ends the search here, with the output already reset.
    if (!GetLocationSettings(locationId, theme, location))
        return false;
    for (const BuildingEventBuildingSettings& building : location.BuildingSettings)
        if (building.BuildingId == buildingId) {
            settings = building;
            return true;
        }
    return false;
}

bool BuildingEventSettings::IsThemeAvailable(int theme) const {
    // With two themes, 0 and 1 pass while -1 and 2 fail.
    return theme >= 0 && theme < static_cast<int>(ThemeSettings.size());
}

const ToolboxAnimVisuals& BuildingEventSettings::GetToolboxSettings(ToolboxType type) const {
    // Any type other than Special gets the basic visuals. The result refers to this object's own
    // data, so it must not outlive the settings.
    return type == ToolboxType::Special ? ToolboxSettings.SpecialToolbox : ToolboxSettings.BasicToolbox;
}

SpriteSheetAddress BuildingEventSettings::GetSupplyRarityAddress(SupplyRarityType rarity) const {
    using enum SupplyRarityType;
    switch (rarity) {
    case Common: return SupplyRarityVisuals.Common;
    case Rare: return SupplyRarityVisuals.Rare;
    case VeryRare: return SupplyRarityVisuals.VeryRare;
    case Epic: return SupplyRarityVisuals.Epic;
    case Legendary: return SupplyRarityVisuals.Legendary;
    }
    // Reached only by a value outside the five cases above, which yields a default address.
    return {};
}
