#pragma once

#include "data/currency/PlayerCurrency.h"
#include "data/records/TaskAddress.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "game/altbuilding/config/AnimatorParams.h"

NAMED_ENUM(TaskType, None = 0, Build, Clean, Customize);
NAMED_ENUM(TaskObligation, None = 0, Mandatory, Optional);
NAMED_ENUM(LocationType, None = 0, RoomUpgrade, ModelUpgrade, RoomClean);

/// A row of "AltBuilding/Tasks". Location 1 is a chapter's room, and 2 its character.
struct AltLocationConfig {
    int ID = 0;
    LocationAddress Address;
    std::string Name;
    std::string Description;
    std::string Icon;
    std::string BackgroundImage;
    LocationType Type = LocationType::None;
    std::vector<PlayerCurrency> Reward;

    void Map(JsonMapper& m);
};

struct DecorAssetSetup {
    StringHash Button;
    StringHash SceneIcon;
    StringHash ShopIconBase;
    std::vector<StringHash> Slot;
    /// For each slot, what the names of its pictures begin with.
    std::vector<StringHash> DecorBase;
};

struct AltDecorSetup {
    DecorAssetSetup Assets;
    int OptionStart = 0;
    int OptionEnd = 0;

    bool OffersChoice() const { return OptionStart != OptionEnd; }
};

/// A row of "AltBuilding/Subtasks".
struct AltTaskConfig {
    int ID = 0;
    /// A text key.
    std::string Name;
    std::string Description;
    TaskAddress Address;
    /// Tasks of one order form a group.
    int Order = 0;
    /// In the same location. Its `Task` is empty when there is none.
    TaskAddress Requirement;
    TaskType Type = TaskType::None;
    /// `AltTaskService::GetTaskCost` has the price in force.
    std::vector<PlayerCurrency> Cost;
    std::vector<PlayerCurrency> Reward;
    TaskObligation Obligation = TaskObligation::None;
    AltDecorSetup DecorSetup;
    AnimatorParams AnimatorParam = AnimatorParams::None;
    /// A bundle with one sprite, "image".
    StringHash Icon;
    StringHash SceneIcon;

    bool HasRequirement() const { return !Requirement.Task.NoValue(); }
    void Map(JsonMapper& m);
};

struct ZoomConfig {
    Vec2 Offset;
    float ZoomOffset = 0;
};

/// A row of "DecorZoomIn": how the view closes in while a task's decoration is chosen.
struct AltTaskDecorZoomIn {
    int ID = 0;
    TaskAddress Address;
    ZoomConfig Config;

    void Map(JsonMapper& m);
};
