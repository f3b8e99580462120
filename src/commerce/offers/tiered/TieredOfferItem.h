#pragma once

#include "commerce/shop/views/ShopPriceGroupView.h"
#include "economy/rewards/RewardItem.h"
#include "ui/widgets/DisplayViews.h"

class Animator;
class Button;
class KilnStoreView;
struct TieredOffersSettings;

/// A ticket has one place for each of twelve currencies, and a thirteenth that coins share with all others.
struct TieredOfferItemViewData {
    enum Slot {
        Coins,
        Energy,
        Gems,
        Shield,
        BronzeChest,
        SilverChest,
        GoldChest,
        Puzzle,
        ToolboxRegular,
        ToolboxSpecial,
        TeamToken,
        SpinToken,
        Rolls,
        SlotCount
    };

    std::vector<RewardItemViewData> Slots{SlotCount, {.Disabled = true}};

    /// Of two goods for one slot, the later is shown.
    static TieredOfferItemViewData ConvertRewardsToView(const std::vector<PlayerCurrency>& items);
};

enum class TieredOfferItemAnim { None, Flip, FlipAndExit, Move, Silent };

struct TieredOfferEntry : ObjectViewData {
    /// Among the offer's tiers.
    int Index = 0;
    /// Empty for a tier that is free or costs currency.
    std::string ProductId;
    std::string AvailableAmount;
    bool HasCost = false;
    bool Available = false;
    bool Locked = false;
    bool Infinite = false;
    /// Shakes once, at the next render.
    bool Shake = false;
    TieredOfferItemAnim AnimType = TieredOfferItemAnim::None;
    /// It is one of the last tickets, which stay when they are sold out.
    bool LastThree = false;
    TieredOfferItemViewData RewardData;
    ShopPriceGroupViewData Price;
    std::string Theme;
    SimpleUiTextViewData Cost;
    /// For the cost's picture.
    PlayerCurrency CostCurrency;
};

/// One ticket of a tiered offer.
class TieredOfferItem : public ObjectUIView<TieredOfferEntry> {
public:
    static constexpr const char* EventButtonClicked = "BUY_TIERED_OFFER";
    /// Sent at the moment of a flip at which the face can change unseen.
    static constexpr const char* EventSwapSprite = "SWAP";
    static constexpr const char* TieredOfferItemAnimDone = "TIERED_OFFER_ITEM_ANIM_DONE";

    void SetState(const std::shared_ptr<ViewData>& state) override;

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;
    void Animate();
    Async<> Play(TieredOfferItemAnim anim);
    void ShowArt();
    void SwapSprite();

    Inject<TieredOffersSettings> _themeSettings;
    Child<Button> _buyButton{"Buy"};
    Child<Image> _themeBackground{"Paper"};
    Child<KilnStoreView> _storeView;
    Child<RewardItemGroup> _tieredOfferRewards;
    Child<SimpleUiText> _tieredOfferCosts{"Cost"};
    Child<CurrencyIconView> _costIcon{"Cost/Currency"};
    Child<ShopPriceGroupView> _priceGroupView;
    Child<Label> _amountLeft{"Available/Value"};
    Child<SceneObject> _availableCountObject{"Available"};
    Child<SceneObject> _freeTitleObject{"Free"};
    Child<SceneObject> _priceTitleObject{"StorePrice"};
    Child<SceneObject> _completedObject{"Completed"};
    Child<SceneObject> _lockedObject{"Locked"};
    Child<Animator> _animator{"Body"};
    Child<Animator> _shakeAnimator{"Shaker"};
    Async<> _playing;
};
