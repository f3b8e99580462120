#pragma once

#include "economy/PlayerCurrency.h"
#include "engine/render/Sprite.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"

#include <string>
#include <vector>

class Image;
class Label;

/// One of the player's goods, with how many there are.
struct SimpleGoodsViewData {
    SpritePtr Icon;
    std::string Amount;
    bool Disabled = false;

    bool operator==(const SimpleGoodsViewData&) const = default;
};

class SimpleGoodsView final : public UIView<SimpleGoodsViewData> {
    void Render() override;

    Child<Image> _icon{"Icon"};
    Child<Label> _amount{"Amount"};
};

class SimpleGoodsViewGroup final : public UIGroupView<SimpleGoodsViewData> {};

/// One unit that a trade asks for, greyed while the player lacks it.
struct GoodsExchangeResourceData {
    SpritePtr Icon;
    bool HaveGoods = false;

    bool operator==(const GoodsExchangeResourceData&) const = default;
};

/// The reward boxes of a trade slot, in order.
NAMED_ENUM(TolFruitRewardType, Energy = 0, Coins, Gems, Dice);
/// The reward boxes of a gold pack, in order.
NAMED_ENUM(TolGoldRewardType, Energy = 0, Coins, Gems);

/// A trade slot: what it asks for and what it pays.
struct GoodsExchangeItemViewData {
    int ID = 0;
    /// The player has what it asks for.
    bool Active = false;
    bool Animate = false;
    std::vector<GoodsExchangeResourceData> GoodsNeed;
    std::vector<PlayerCurrency> GoodsRewards;
    bool Disabled = false;

    bool operator==(const GoodsExchangeItemViewData&) const = default;
};

/// Shows a reward box per kind of currency, hidden while it pays less than 1.
class GoodsExchangeRewardItemView final : public Component {
public:
    void Show(int64_t count);

private:
    Child<Label> _count{"Count"};
};

class GoodsExchangeItemView final : public UIView<GoodsExchangeItemViewData> {
public:
    static constexpr const char* EventShowRewards = "SHOW_REWARDS";
    static constexpr int Parts = 3;

private:
    void Render() override;

    Child<SceneObject> _activeBackground{"ActiveBackground"};
    Child<SceneObject> _inactiveBackground{"InactiveBackground"};
    Child<Image> _part0{"Part0"};
    Child<Image> _part1{"Part1"};
    Child<Image> _part2{"Part2"};
    Child<GoodsExchangeRewardItemView> _energy{"EnergyBox"};
    Child<GoodsExchangeRewardItemView> _coins{"CoinsBox"};
    Child<GoodsExchangeRewardItemView> _gems{"GemsBox"};
    Child<GoodsExchangeRewardItemView> _dice{"DiceBox"};
};

class GoodsExchangeItemGroup final : public UIGroupView<GoodsExchangeItemViewData> {};

struct GoodsExchangeViewData {
    std::vector<SimpleGoodsViewData> OwnGoodsData;
    std::vector<GoodsExchangeItemViewData> GoodsExchangeData;
    bool Disabled = false;

    bool operator==(const GoodsExchangeViewData&) const = default;
};

/// The goods tab: the player's goods and the three trade slots.
class GoodsExchangeView final : public UIView<GoodsExchangeViewData> {
    void Render() override;

    Child<SimpleGoodsViewGroup> _ownGoods;
    Child<GoodsExchangeItemGroup> _slots;
};

/// A gold pack: the gold bars it takes, what it pays and how many are left today.
struct GoldExchangeItemViewData {
    int ID = 0;
    /// None: the picture stays as the template has it.
    SpritePtr Icon;
    int CoinsAmount = 0;
    std::vector<PlayerCurrency> GoodsRewards;
    int GoldAmount = 0;
    std::string AvailableAmount;
    bool CanExchange = false;
    bool Disabled = false;

    bool operator==(const GoldExchangeItemViewData&) const = default;
};

class GoldExchangeItemView final : public UIView<GoldExchangeItemViewData> {
public:
    static constexpr const char* EventGoldExchange = "GOLD_EXCHANGE";

private:
    void Render() override;

    Child<SceneObject> _active{"Active"};
    Child<SceneObject> _inactive{"Inactive"};
    Child<Image> _image{"Image"};
    Child<Label> _coins{"Coins"};
    Child<Label> _gold{"Gold"};
    Child<Label> _available{"Available"};
    Child<GoodsExchangeRewardItemView> _energy{"EnergyBox"};
    Child<GoodsExchangeRewardItemView> _coinsBox{"CoinsBox"};
    Child<GoodsExchangeRewardItemView> _gems{"GemsBox"};
};

class GoldExchangeItemGroup final : public UIGroupView<GoldExchangeItemViewData> {};

struct GoldExchangeViewData {
    std::vector<GoldExchangeItemViewData> GoldExchangeData;
    int TotalGold = 0;
    bool Disabled = false;

    bool operator==(const GoldExchangeViewData&) const = default;
};

/// The gold tab: the packs, and the gold bars the player holds.
class GoldExchangeView final : public UIView<GoldExchangeViewData> {
    void Render() override;

    Child<GoldExchangeItemGroup> _packs;
    Child<Label> _totalGold{"TotalGold"};
};
