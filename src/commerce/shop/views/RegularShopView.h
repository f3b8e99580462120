#pragma once

#include "commerce/offers/views/OfferContent.h"
#include "ui/anim/AnimationSignals.h"
#include "ui/assetviews/KilnStoreView.h"
#include "ui/views/RefreshUIView.h"
#include "ui/widgets/PlaceholderViews.h"

class Animator;
class Templates;

struct ShopSpecialOfferAnimationViewData : ObjectViewData {
    AnimatorState State = AnimatorState::None;
};

/// Plays a card's refresh, and then sends "ANIMATION_DONE".
class ShopSpecialOfferAnimationView : public ObjectUIView<ShopSpecialOfferAnimationViewData> {
    void OnCreated() override;
    void Render() override;
    void OnAnimationDone();

    Child<Animator> _animator;
};

struct ShopSpecialOfferViewData : ObjectViewData, OfferContent {
    explicit ShopSpecialOfferViewData(OfferContent content) : OfferContent(std::move(content)) {}

    SpecialOfferData::DisplayType DisplayType{};
    /// It is the best value on the page.
    bool IsSpecial = false;
    EmptyViewViewData BestValueData{true};
    SpecialOfferItemViewData ImportantItemData;
    SharedViewData<ShopSpecialOfferAnimationViewData> RefreshAnim;
};

using ShopOfferCards = std::vector<std::shared_ptr<ShopSpecialOfferViewData>>;

/// An offer's card in the shop.
class ShopSpecialOfferView : public ObjectUIView<ShopSpecialOfferViewData> {
public:
    SpecialOfferData::DisplayType DisplayType{};

    void SetState(const std::shared_ptr<ViewData>& state) override;

private:
    void Render() override {}

    OfferContentViews _content;
    Child<SpecialOfferItemView> _importantOfferItem{"Emblem"};
    OptionalChild<EmptyView> _bestBackground{"BestValue"};
    OptionalChild<ShopSpecialOfferAnimationView> _refreshAnim;
    OptionalChild<KilnStoreView> _art;
};

/// Keeps a card for each offer. It reuses a card for an offer of the same display type, in the layout that it has.
class ShopSpecialOfferGroup : public Component {
public:
    void SetState(const ShopOfferCards& viewDatas);

private:
    ShopSpecialOfferView& CreateCard(const ShopSpecialOfferViewData& data);

    Inject<Templates> _templates;
    std::vector<Ref<ShopSpecialOfferView>> _cards;
};

struct RegularShopViewData : ObjectViewData {
    ShopOfferCards SpecialOfferViewDatas;
    EmptyViewViewData SpecialOfferPanel{true};
};

/// The page of deals.
class RegularShopView : public RefreshUIView<RegularShopViewData> {
    void Render() override;

    Child<ShopSpecialOfferGroup> _specialOfferShops;
    Child<EmptyView> _specialOfferPanel{"OffersHeading"};
    Child<SceneObject> _noOffers{"NoOffers"};
};
