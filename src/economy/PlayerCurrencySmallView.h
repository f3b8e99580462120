#pragma once

#include "data/currency/PlayerCurrency.h"
#include "engine/scene/Child.h"
#include "ui/views/UIView.h"

class CurrencyIconView;
class Label;

struct PlayerCurrencySmallViewData {
    PlayerCurrency Currency;
    /// A store's price, which is shown in place of the currency.
    std::optional<std::string> IapPrice;
    bool Short = false;
    bool Disabled = false;
    bool operator==(const PlayerCurrencySmallViewData&) const = default;
};

/// A price on one line.
class PlayerCurrencySmallView : public UIView<PlayerCurrencySmallViewData> {
    void Render() override;

    Child<CurrencyIconView> _icon;
    Child<Label> _amount;
};
