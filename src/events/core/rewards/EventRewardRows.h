#pragma once

#include "events/core/rewards/EventRewardRowData.h"
#include "ui/lists/UIGroupViewPooled.h"
#include "ui/views/UIGroupView.h"

class CurrencyIconView;
class Image;
class Label;
class SpriteSheetResourceLoader;
class Sprites;

/// A currency's icon from the icon loader, and its amount; for the piece <EventReward>. With
/// `different-colors="true"` the amount takes the colour of its kind: `coin-color`, `energy-color`, `chest-color`.
class EventPanelRewardView final : public UIView<EventPanelRewardViewData> {
    void Configure(const Markup& markup) override;
    void Render() override;

    Child<CurrencyIconView> _reward{"Icon"};
    Child<Label> _amount{"Amount"};
    bool _hasDifferentColors = false;
    Color _coinColor = Color::Hex(0xffd84d);
    Color _energyColor = Color::Hex(0xff7b7b);
    Color _chestColor = Color::Hex(0xbda6f7);
};

/// A reward of one of the currencies that its template lists with their icons, as in
/// `icons="Coins:coin Energy:heart"`: the part `CurrencyReward` shows the currency's icon in `Icon` and the amount in
/// `Amount`, and hides for a currency that is not listed. For the pieces <SpinnerReward> and <EventCustomReward>.
class EventPanelCustomRewardView final : public UIView<EventPanelCustomRewardViewData> {
    void Configure(const Markup& markup) override;
    void Render() override;

    std::vector<std::pair<CurrencyType, std::string>> _icons;
    Child<SceneObject> _reward{"CurrencyReward"};
    Child<Image> _icon{"CurrencyReward/Icon"};
    OptionalChild<Label> _amount{"CurrencyReward/Amount"};
    Inject<Sprites> _sprites;
};

/// A sprite of the sprite sheets and a value; for the piece <EventSimpleReward>.
class EventSimpleRewardEntry final : public UIView<EventSimpleRewardEntryViewData> {
    void Render() override;

    Child<Image> _image{"Icon"};
    Child<Label> _value{"Value"};
    Inject<SpriteSheetResourceLoader> _spriteLoader;
};

/// A prize's picture of the sprite sheets and its amount; for the piece <EventRewardItem>.
class EventRewardItem final : public UIView<EventRewardItemViewData> {
    void Render() override;

    Child<Image> _prize{"Prize"};
    Child<Label> _amount{"Amount"};
    Inject<SpriteSheetResourceLoader> _spriteLoader;
};

class EventPanelRewardGroup final : public UIGroupView<EventPanelRewardViewData> {};
class EventPanelRewardPooledGroup final : public UIGroupViewPooled<EventPanelRewardViewData> {};
class EventPanelCustomRewardGroup final : public UIGroupView<EventPanelCustomRewardViewData> {};
class EventSimpleRewardGroup final : public UIGroupView<EventSimpleRewardEntryViewData> {};
class EventRewardItemGroup final : public UIGroupView<EventRewardItemViewData> {};
