#pragma once

#include "data/currency/PlayerCurrency.h"
#include "engine/render/Sprite.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"

#include <string>
#include <vector>

class Animator;
class Image;
class Label;
struct AnimatorStateInfo;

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

/// A trade slot: what it asks for and what it pays. The controller may refill it in place and announce it with
/// `Dirtied`; with `Animate` the goods it asks for then swap in with a little hop.
struct GoodsExchangeItemViewData : ObjectViewData {
    int ID = 0;
    /// The player has what it asks for.
    bool Active = false;
    bool Animate = false;
    std::vector<GoodsExchangeResourceData> GoodsNeed;
    std::vector<PlayerCurrency> GoodsRewards;
};

/// Shows a reward box per kind of currency, hidden while it pays less than 1.
class GoodsExchangeRewardItemView final : public Component {
public:
    void Show(int64_t count);

private:
    Child<Label> _count{"Count"};
};

/// One good that a slot asks for. Set at once, or animated: the old good hops out, the new one hops in.
class GoodsExchangeItemPartView final : public Component {
public:
    void SetSprite(SpritePtr icon, bool haveGoods);
    /// Only stores the good; it shows once the hide animation is over.
    void SetSpriteAnimated(SpritePtr icon, bool haveGoods);
    /// Starts the swap from its beginning.
    void Play();
    /// Starts the swap in the next frame, once the slot around it has started its own animation.
    void PlayNextFrame() { _playNextFrame = true; }

private:
    void OnCreated() override;
    void Update() override;
    void OnDisable() override;
    void OnStateExited(const AnimatorStateInfo& state);
    void Apply();

    Child<Image> _image;
    Child<Animator> _animator;
    SpritePtr _icon;
    bool _haveGoods = false;
    bool _playNextFrame = false;
    /// A good that is stored but not shown yet.
    bool _pending = false;
};

class GoodsExchangeItemView final : public ObjectUIView<GoodsExchangeItemViewData> {
public:
    static constexpr const char* EventShowRewards = "SHOW_REWARDS";
    static constexpr int Parts = 3;

private:
    void OnCreated() override;
    void Render() override;

    Child<Animator> _animator;
    Child<SceneObject> _activeBackground{"ActiveBackground"};
    Child<SceneObject> _inactiveBackground{"InactiveBackground"};
    Child<GoodsExchangeItemPartView> _part0{"Part0"};
    Child<GoodsExchangeItemPartView> _part1{"Part1"};
    Child<GoodsExchangeItemPartView> _part2{"Part2"};
    Child<GoodsExchangeRewardItemView> _energy{"EnergyBox"};
    Child<GoodsExchangeRewardItemView> _coins{"CoinsBox"};
    Child<GoodsExchangeRewardItemView> _gems{"GemsBox"};
    Child<GoodsExchangeRewardItemView> _dice{"DiceBox"};
};

class GoodsExchangeItemGroup final : public UIGroupView<std::shared_ptr<GoodsExchangeItemViewData>> {};

struct GoodsExchangeViewData {
    std::vector<SimpleGoodsViewData> OwnGoodsData;
    std::vector<std::shared_ptr<GoodsExchangeItemViewData>> GoodsExchangeData;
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
