#pragma once

#include "events/core/rewards/EventRewardRowData.h"

#include <vector>

struct EventReward;
struct PlayerCurrency;

// How the event panels and the festival window show a reward: one row for each currency it pays.
namespace EventPanelRewards {

/// A stage's reward, in a fixed order; the toolboxes only while the building event runs.
std::vector<EventPanelCustomRewardViewData> ConvertRewards(const EventReward& reward, bool withToolboxes);

/// A list of rewards, as a panel's stage rewards: other currencies show without an amount.
std::vector<EventPanelCustomRewardViewData> ConvertStageList(const std::vector<PlayerCurrency>& rewards,
                                                             bool withToolboxes);

/// A list of rewards, as the festival's extra rewards: other currencies are left out.
std::vector<EventPanelCustomRewardViewData> ConvertRewardsToViewData(const std::vector<PlayerCurrency>& rewards,
                                                                     bool withToolboxes);

} // namespace EventPanelRewards
