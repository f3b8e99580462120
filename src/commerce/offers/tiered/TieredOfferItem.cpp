/*
 * Draws one ticket from its shared entry and animates it. Setting a state stops the running
 * animation and passes rewards, price and cost to the child views. Rendering then fills the texts,
 * switches parts on or off and starts the animation that the entry asks for. Events tell listeners
 * of the change of art midway and of the animation's end.
 */
#include "commerce/offers/tiered/TieredOfferItem.h"

#include "commerce/offers/SpecialOfferData.h"
#include "commerce/offers/tiered/TieredOffersSettings.h"
#include "economy/rewards/CurrencyIconView.h"
#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "ui/assetviews/KilnStoreView.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(TieredOfferItem);

namespace {

TieredOfferItemViewData::Slot TicketSlotOf(CurrencyType type) {
    using enum TieredOfferItemViewData::Slot;
    switch (type) {
    case CurrencyType::Energy: return Energy;
    case CurrencyType::GoldenPieces: return Puzzle;
    case CurrencyType::ShieldMinutes: return Shield;
    case CurrencyType::HardCurrency: return Gems;
    case CurrencyType::ChestBronze: return BronzeChest;
    case CurrencyType::ChestSilver: return SilverChest;
    case CurrencyType::ChestGold: return GoldChest;
    case CurrencyType::ToolBoxRegular: return ToolboxRegular;
    case CurrencyType::ToolBoxSpecial: return ToolboxSpecial;
    case CurrencyType::TeamToken: return TeamToken;
    case CurrencyType::SpinToken: return SpinToken;
    case CurrencyType::Rolls: return Rolls;
    default: return Coins;
    }
}

} // namespace

// The running number is the item's place in the list: energy followed by coins gives the Energy
// slot 0 and the Coins slot 1. Slots without goods stay disabled.
TieredOfferItemViewData TieredOfferItemViewData::ConvertRewardsToView(const std::vector<PlayerCurrency>& items) {
    TieredOfferItemViewData rewards;
    for (int index = 0; const PlayerCurrency& item : items)
        rewards.Slots[TicketSlotOf(item.Type)] = {item, index++};
    return rewards;
}

void TieredOfferItem::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_buyButton.Get(), EventButtonClicked, [this] { return StateForEvents(); });
    // The event's name is ignored, so any event of this animator swaps the art.
    _animator->EventReached.Add(this, [this](const std::string&) { SwapSprite(); });
}

void TieredOfferItem::SetState(const std::shared_ptr<ViewData>& state) {
    ObjectUIView::SetState(state);
    // A delay still running for the earlier state would otherwise go on to trigger the animator
    // and report its end.
    _playing.Cancel();
    ShowArt();
    _tieredOfferRewards->SetState(state->RewardData.Slots);
    _priceGroupView->SetState(state->Price);
    _tieredOfferCosts->SetState(state->Cost);
    if (state->HasCost)
        _costIcon->Show(IconAsset::SpecialOfferIcon(state->CostCurrency.Type));
}

void TieredOfferItem::ShowArt() {
    _storeView->Clear();
    _storeView->SetState(
        {ObjectStorageAddress::SpecialOffer(State->Theme, static_cast<int>(SpecialOfferData::AssetType::Tiered))});
}

void TieredOfferItem::SwapSprite() {
    ShowArt();
    UIViewExtensions::Send(*this, EventSwapSprite, State);
}

void TieredOfferItem::Render() {
    _amountLeft->SetText(State->AvailableAmount);
    _freeTitleObject->SetActive(State->ProductId.empty() && !State->HasCost);
    _priceTitleObject->SetActive(!State->ProductId.empty());
    _completedObject->SetActive(!State->Available);
    _availableCountObject->SetActive(State->Available && !State->Infinite);
    _buyButton->Object().SetActive(State->Available);
    _lockedObject->SetActive(State->Locked);
    // With three papers, index 4 takes 4 % 3 = 1, the second. An empty list is skipped, as the
    // remainder would divide by zero.
    if (const auto& papers = _themeSettings->GetSettings(State->Theme).TicketVisuals; !papers.empty())
        _themeBackground->SetSpriteNamed(papers[State->Index % papers.size()]);
    // The flag is cleared in the shared entry itself, so rendering it again does not repeat the
    // shake.
    if (std::exchange(State->Shake, false))
        _shakeAnimator->SetTrigger("Shake");
    Animate();
}

// The last tickets take part in Flip but sit out FlipAndExit and Move, and send no end event for
// those two.
void TieredOfferItem::Animate() {
    using enum TieredOfferItemAnim;
    const TieredOfferItemAnim anim = State->AnimType;
    if (anim == None)
        _animator->SetTrigger("Idle");
    else if (anim == Flip || (anim != Silent && !State->LastThree))
        _playing = StartRoutine(Play(anim));
}

Async<> TieredOfferItem::Play(TieredOfferItemAnim anim) {
    using enum TieredOfferItemAnim;
    if (anim != Move)
        _animator->SetTrigger(anim == Flip ? "Flip" : "Exit");
    co_await Delay(_animator->ClipLength("OfferFlip"));
    if (anim != Flip)
        co_await Delay(_animator->ClipLength("OfferExit"));
    if (anim == Move) {
        _animator->SetTrigger("Move");
        co_await Delay(_animator->ClipLength("OfferMove"));
    }
    UIViewExtensions::Send(*this, TieredOfferItemAnimDone, anim);
}
