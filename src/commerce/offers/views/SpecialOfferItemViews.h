#pragma once

#include "economy/rewards/RewardItem.h"
#include "engine/scene/Child.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"

class Image;

struct SpecialOfferItemViewData {
    enum class DisplayType { NumbersFull, WithNames, ShortForm };

    PlayerCurrency Currency;
    DisplayType Display = DisplayType::NumbersFull;
    SpecialOfferCurrencySubTarget SubTarget = SpecialOfferCurrencySubTarget::Main;
    bool operator==(const SpecialOfferItemViewData&) const = default;
};

/// One of an offer's goods.
class SpecialOfferItemView : public UIView<SpecialOfferItemViewData> {
    void Render() override;

    Child<CurrencyIconView> _icon;
    OptionalChild<Label> _amount{"Amount"};
};

class SpecialOfferItemViewGroup : public UIGroupView<SpecialOfferItemViewData> {};

/// Has a picture of its own size for each currency, whose id is the currency's name. With `own-sprites="true"` the
/// pictures keep the sprites of the template.
class SpecialOfferMultisizeItemView : public UIView<SpecialOfferItemViewData> {
public:
    bool DontSetSprites = false;

private:
    void Configure(const Markup& markup) override;
    void Render() override;

    Child<SceneObject> _pictures{"Pictures"};
    Child<Label> _amount{"Amount"};
};

struct SpecialOfferBonusViewData {
    PlayerCurrency Currency;
    bool Disabled = false;
    bool operator==(const SpecialOfferBonusViewData&) const = default;
};

class SpecialOfferBonusView : public UIView<SpecialOfferBonusViewData> {
    void Render() override;

    Child<CurrencyIconView> _icon;
    Child<Label> _amount{"Amount"};
    Child<Label> _label{"Label"};
};
