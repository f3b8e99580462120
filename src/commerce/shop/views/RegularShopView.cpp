/*
 * Shows the deals page: its cards, its panel and the notice for an empty page. On each render the
 * group matches the new data to the cards it already has, creates those it lacks and removes the
 * rest. Each card passes its state on to its parts, and a separate view plays the refresh
 * animation and reports its end.
 */
#include "commerce/shop/views/RegularShopView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Templates.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/views/WindowElements.h"

REGISTER_COMPONENT(ShopSpecialOfferAnimationView);
REGISTER_COMPONENT(ShopSpecialOfferView);
REGISTER_COMPONENT(ShopSpecialOfferGroup);
REGISTER_COMPONENT(RegularShopView);

void ShopSpecialOfferAnimationView::OnCreated() {
    _animator->EventReached.Add(this, [this](const std::string&) { OnAnimationDone(); });
}

void ShopSpecialOfferAnimationView::Render() {
    constexpr int RefreshAnimation = 2;
    if (State->State != AnimatorState::Play)
        return;
    _animator->SetEnabled(true);
    _animator->SetInteger("AnimationIndex", RefreshAnimation);
    _animator->SetTrigger("Play");
}

void ShopSpecialOfferAnimationView::OnAnimationDone() {
    // Switched off until the next state of `Play`, where `Render` enables it before setting the
    // trigger.
    _animator->SetEnabled(false);
    UIViewExtensions::Send(*this, "ANIMATION_DONE", State);
}

void ShopSpecialOfferView::SetState(const std::shared_ptr<ViewData>& state) {
    ObjectUIView::SetState(state);
    // Remembered because the group looks for a reusable card by this value.
    DisplayType = state->DisplayType;
    _content.SetState(*state);
    _importantOfferItem->SetState(state->ImportantItemData);
    // The background, the animation and the art are optional, so a blueprint may lack them.
    if (_bestBackground)
        _bestBackground->SetState(state->BestValueData);
    if (_refreshAnim)
        _refreshAnim->SetState(state->RefreshAnim);
    if (_art)
        _art->SetState({ObjectStorageAddress::SpecialOffer(state->BackgroundData.Theme,
                                                           static_cast<int>(SpecialOfferData::AssetType::Shop))});
}

ShopSpecialOfferView& ShopSpecialOfferGroup::CreateCard(const ShopSpecialOfferViewData& data) {
    SceneObject& card = _templates->Instantiate(
        data.IsSpecial ? "Blueprints/Windows/Offers/KindOfSpecial" : "Blueprints/Windows/Offers/Regular", Object());
    // The window is dereferenced without a check, so the group must already sit below one.
    SetUpElements(card, *Object().GetComponentInParent<IUIWindow>());
    return card.RequireComponent<ShopSpecialOfferView>();
}

void ShopSpecialOfferGroup::SetState(const ShopOfferCards& viewDatas) {
    // Emptying `_cards` lets the loop rebuild it in the order of the data, while `spare` holds
    // what may still be reused.
    std::vector<Ref<ShopSpecialOfferView>> spare = std::exchange(_cards, {});
    for (const auto& data : viewDatas) {
        const auto fitting =
            std::ranges::find(spare, data->DisplayType, [](const auto& card) { return card->DisplayType; });
        ShopSpecialOfferView& card = fitting != spare.end() ? **fitting : CreateCard(*data);
        // Taken out so that two entries of the same display type cannot share a card. With two old
        // cards of one type and three entries, two are reused and one is created.
        if (fitting != spare.end())
            spare.erase(fitting);
        // The count of cards placed so far is this card's position: 0 for the first.
        card.Object().SetSiblingIndex(static_cast<int>(_cards.size()));
        card.Object().SetName("Offer" + data->BuyData.ProductDbId);
        card.SetState(data);
        _cards.emplace_back(card);
    }
    // What is left fits no entry of the new data.
    for (const auto& card : spare) {
        card->Object().SetActive(false);
        card->Object().Destroy();
    }
}

void RegularShopView::Render() {
    _specialOfferShops->SetState(State->SpecialOfferViewDatas);
    _specialOfferPanel->SetState(State->SpecialOfferPanel);
    _noOffers->SetActive(State->SpecialOfferViewDatas.empty());
}
