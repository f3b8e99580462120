#pragma once

#include "economy/CurrencyType.h"
#include "ui/views/UIGroupView.h"

#include <cstdint>
#include <string>
#include <vector>

class CurrencyIconView;
class Label;

// The small reward rows of the event panels, the token wheel and the grids of tier rewards.

/// A currency's icon and its amount, as text. `Count` travels along for whoever collects it, and is not shown.
struct EventPanelCustomRewardViewData {
    bool Disabled = false;
    CurrencyType Type = CurrencyType::None;
    std::string Amount;
    int64_t Count = 0;

    bool operator==(const EventPanelCustomRewardViewData& other) const {
        return Amount == other.Amount && Disabled == other.Disabled && Type == other.Type;
    }
};

class EventPanelCustomRewardView : public UIView<EventPanelCustomRewardViewData> {
    void Render() override;

    Child<CurrencyIconView> _icon;
    Child<Label> _amount{"Amount"};
};

class EventPanelCustomRewardGroup : public UIGroupView<EventPanelCustomRewardViewData> {};

/// An add-on reward: its type only picks the icon, so it is left out of the comparison.
struct EventPanelRewardViewData {
    bool Disabled = false;
    CurrencyType Type = CurrencyType::None;
    std::string Amount;

    bool operator==(const EventPanelRewardViewData& other) const {
        return Amount == other.Amount && Disabled == other.Disabled;
    }
};

/// The one to four rewards of one tier.
struct TieredProgressBarRewardViewData {
    std::vector<EventPanelCustomRewardViewData> Rewards;
    int RewardCount = 0;

    bool operator==(const TieredProgressBarRewardViewData&) const = default;
};

/// Shows a tier's rewards in the layout for their count: a single row, or a group of two, three or four. Other counts
/// show no layout.
class TieredProgressBarRewardView : public UIView<TieredProgressBarRewardViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    void Render() override {}

    Child<SceneObject> _singleRewardObject{"Single"};
    Child<EventPanelCustomRewardView> _singleReward{"SingleReward"};
    Child<EventPanelCustomRewardGroup> _duoReward{"Duo"};
    Child<EventPanelCustomRewardGroup> _threeReward{"Three"};
    Child<EventPanelCustomRewardGroup> _fourReward{"Four"};
};
