#pragma once

#include "data/currency/PlayerCurrency.h"
#include "ui/views/UIGroupView.h"

class CurrencyIconView;
class Label;

enum class SpecialOfferCurrencySubTarget { Main, Icon };

struct RewardItemViewData {
    PlayerCurrency Currency;
    /// Its place among its siblings.
    int Index = 0;
    SpecialOfferCurrencySubTarget SubTarget = SpecialOfferCurrencySubTarget::Main;
    bool Disabled = false;

    bool operator==(const RewardItemViewData& other) const {
        return Currency == other.Currency && Index == other.Index && Disabled == other.Disabled;
    }
};

/// A currency's picture with its amount; for the piece <Reward>.
class RewardItem : public UIView<RewardItemViewData> {
    void Render() override;

    Child<CurrencyIconView> _icon;
    Child<Label> _amount{"Amount"};
};

/// For the piece <RewardRow>.
class RewardItemGroup : public UIGroupView<RewardItemViewData> {
public:
    void Show(const std::vector<PlayerCurrency>& rewards);
};

/// Holds the label of a reward that stands in a scene.
class RewardTitleBehaviour : public Component {
public:
    Child<Label> AmountText;
};
