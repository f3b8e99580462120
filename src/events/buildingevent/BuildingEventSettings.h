#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "data/currency/PlayerCurrency.h"
#include "data/profile/UnclaimedToolboxCache.h"
#include "engine/base/Math.h"
#include "events/buildingevent/BuildingEventAddOnData.h"
#include "events/buildingevent/BuildingEventRecords.h"

#include <string>
#include <vector>

/// Where a location sits on the map.
struct BuildingEventLocationPosition {
    Vec2 MainPosition;
    Vec2 MainSize;
    Vec2 IconPosition;
    Vec2 IconSize;
    Vec2 RewardPosition;
    Vec2 LockPosition;

    bool operator==(const BuildingEventLocationPosition&) const = default;
};

/// Where a building sits in its location.
struct BuildingEventBuildingPosition {
    Vec2 MainPosition;
    Vec2 MainSize;
    Vec2 IconPosition;
    Vec2 IconSize;
    int OrderInLayer = 0;

    bool operator==(const BuildingEventBuildingPosition&) const = default;
};

struct BuildingEventRewardPosition {
    Vec2 Position;

    bool operator==(const BuildingEventRewardPosition&) const = default;
};

struct BuildingEventBuildingSettings {
    int BuildingId = 0;
    BuildingEventBuildingPosition BuildingPosition;
    BuildingEventRewardPosition RewardPosition;
};

struct BuildingEventLocationSettings {
    int LocationId = 0;
    BuildingEventLocationPosition LocationPosition;
    std::vector<BuildingEventBuildingSettings> BuildingSettings;
};

struct BuildingEventThemeSettings {
    int Theme = 0;
    std::vector<BuildingEventLocationSettings> LocationSettings;
};

/// The pictures and the name of a kind of toolbox.
struct ToolboxAnimVisuals {
    /// A text key.
    std::string Title;
    SpriteSheetAddress ClosedPath;
    SpriteSheetAddress OpenPath;
    SpriteSheetAddress BotPath;
};

struct ToolboxSettings {
    ToolboxAnimVisuals BasicToolbox;
    ToolboxAnimVisuals SpecialToolbox;
};

struct SupplyRarityVisuals {
    SpriteSheetAddress Common;
    SpriteSheetAddress Rare;
    SpriteSheetAddress VeryRare;
    SpriteSheetAddress Epic;
    SpriteSheetAddress Legendary;
};

/// The building event's tuning and the places of its art, per theme.
struct BuildingEventSettings {
    BuildingEventSettings();

    std::vector<BuildingEventThemeSettings> ThemeSettings;
    /// The special reward's goals when the event's data has none.
    std::vector<::ToolboxRewardRequirements> ToolboxRewardRequirements = {{10}, {25}, {50}};
    ::ToolboxSettings ToolboxSettings;
    ::SupplyRarityVisuals SupplyRarityVisuals;
    /// The grand reward when the event's data has none.
    std::vector<PlayerCurrency> DefaultGrandReward = {PlayerCurrency::Coins(20'000), PlayerCurrency::Energy(20)};
    /// The stars without which the event stays locked.
    int64_t TicketsRequired = 30;
    /// In the "board_game" group: the spins without which the event stays locked.
    int64_t SpinsRequired = 0;
    /// The spins after which the event configuration offers the event, in the "board_game" group and outside it.
    int64_t SpinsUnlockedBoardSetup = 0;
    int64_t SpinsUnlocked = 0;

    /// False, with zero positions, for an unknown theme or location.
    bool GetLocationSettings(int locationId, int theme, BuildingEventLocationSettings& settings) const;
    bool GetBuildingSettings(int locationId, int buildingId, int theme, BuildingEventBuildingSettings& settings) const;
    /// By position in the list, not by the entries' themes.
    bool IsThemeAvailable(int theme) const;
    const ToolboxAnimVisuals& GetToolboxSettings(ToolboxType type) const;
    SpriteSheetAddress GetSupplyRarityAddress(SupplyRarityType rarity) const;
};
