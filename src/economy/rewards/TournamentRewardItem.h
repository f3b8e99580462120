#pragma once

#include "economy/rewards/RewardIconData.h"
#include "ui/views/UIGroupView.h"

class CurrencyIconView;
class Label;

struct TournamentRewardItemViewData {
    std::string Value;
    RewardIconData Icon;
    ::Color Color;
    bool UseColor = false;
    bool Disabled = false;

    bool operator==(const TournamentRewardItemViewData&) const = default;
};

/// An icon with a text. Without an icon in its data it keeps the one of its template.
class TournamentRewardItem : public UIView<TournamentRewardItemViewData> {
    void Render() override;

    Child<CurrencyIconView> _icon;
    Child<Label> _text{"Amount"};
};

class TournamentRewardGroup : public UIGroupView<TournamentRewardItemViewData> {};
