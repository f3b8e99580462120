#pragma once

#include "data/currency/RewardConfigData.h"
#include "data/kinds/TlEventType.h"
#include "data/records/EventPointTargetSpinConfig.h"
#include "data/records/EventSmallBatchSpinConfig.h"
#include "data/records/EventSpinConfig.h"

#include <cstdint>
#include <vector>

class JsonMapper;

/// A reward of a festival's add-on. Its fields mean what those of `RewardConfigData` do. Only the ID, energy,
/// experience, chest and coins are read; the toolboxes, team tokens, bucks, spin tokens and mystery box stay empty.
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

/// The rewards, stages and spin rules that the server sent with an event. It is read from the add-on's own object.
struct EventConfig {
    /// Not read: the event service stamps the event's type when it gathers the configurations.
    TlEventType Type = TlEventType::None;
    std::vector<RewardConfigData> Datas;
    std::vector<FestivalAddOnData> AddOnDatas;
    std::vector<EventSpinConfig> SpinConfigs;
    std::vector<EventPointTargetSpinConfig> EventPointConfigs;
    std::vector<EventSmallBatchSpinConfig> EventSmallBatch;

    void Map(JsonMapper& m);
};
