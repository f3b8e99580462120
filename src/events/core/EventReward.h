#pragma once

#include "data/kinds/TlEventType.h"
#include "economy/LootBox.h"
#include "events/core/EventRewardImages.h"

#include <cstdint>
#include <optional>
#include <vector>

/// The reward of one stage of an event, as every event window shows it. `Energy` is shown as spins.
struct EventReward {
    TlEventType EventType = TlEventType::None;
    int Stage = 0;
    int64_t Coins = 0;
    int64_t Experience = 0;
    int64_t Energy = 0;
    int64_t Shield = 0;
    int64_t ToolboxRegular = 0;
    int64_t TeamToken = 0;
    int64_t Bucks = 0;
    int64_t SpinToken = 0;
    int64_t Rolls = 0;
    std::vector<PlayerCurrency> MysteryBox;
    std::optional<ChestType> Chest;
    std::optional<::LootBox> LootBox;
    std::vector<PlayerCurrency> AddOnRewards;
    std::vector<PlayerCurrency> ExtraRewards;
    /// How many stages from `Stage` on the reward pays: a sum of travel stages pays several, or none.
    int StageCount = 1;

    /// The picture that stands for the whole reward. A chest of no kind looks like coins.
    EventRewardImages::IconType GetPrizeIcon() const;

    bool operator==(const EventReward&) const = default;
};

/// The points and the reward of one stage of a tier.
struct TierStageData {
    int Points = 0;
    EventReward Rewards;
};
