#pragma once

#include "economy/RewardConfigData.h"
#include "events/core/TlEventType.h"

#include <cstdint>
#include <vector>

class JsonMapper;

/// A reward of a festival's add-on. Its fields mean what those of `RewardConfigData` do.
struct FestivalAddOnData {
    int ID = 0;
    int64_t Energy = 0;
    int64_t Experience = 0;
    int64_t Chest = 0;
    std::vector<int64_t> Coins;
    int64_t ToolboxRegular = 0;
    int64_t TeamToken = 0;
    int64_t Bucks = 0;
    int64_t SpinToken = 0;
    std::vector<PlayerCurrency> MysteryBox;

    std::vector<PlayerCurrency> ToPlayerCurrency() const;
    void Map(JsonMapper& m);
};

/// The rewards and stages that the server sent with an event.
struct EventConfig {
    TlEventType Type = TlEventType::None;
    std::vector<RewardConfigData> Datas;
    std::vector<FestivalAddOnData> AddOnDatas;
    // TODO(events): the lists for spin generation, and the JSON form
};
