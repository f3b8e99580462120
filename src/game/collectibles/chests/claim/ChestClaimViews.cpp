/*
 * Draws the parts of the claim window: summary cards, their scroll area, the chest, the single
 * revealed card and the animation triggers. Both card views go through ShowPicture, which sets a
 * ready sprite or asks the binding for a piece image that ApplyPiece puts in later. The animation
 * view also works the other way, reporting the animator's return to "Idle" through the window's
 * dispatcher, where the controller listens.
 */
#include "game/collectibles/chests/claim/ChestClaimViews.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/async/Wait.h"
#include "engine/base/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/ScrollView.h"
#include "game/collectibles/loaders/PuzzleLoaders.h"
#include "ui/events/UIEventDispatcher.h"

REGISTER_COMPONENT(ChestRewardsCardView);
REGISTER_COMPONENT(ChestRewardsGroup);
REGISTER_COMPONENT(ChestRewardsView);
REGISTER_COMPONENT(ChestRewardsChestView);
REGISTER_COMPONENT(ChestClaimAnimationView);
REGISTER_COMPONENT(ChestCardRevealView);

namespace {

void ShowStars(SceneObject& stars, int count) {
    int index = 0;
    for (SceneObject* star : stars.Children())
        star->SetActive(index++ < count);
}

/// A currency's own picture at once, or a piece's image once it has come.
template <class View>
void ShowPicture(View& view, PieceImageBinding& binding, Image& picture, SceneObject& loader) {
    const auto& state = view.State;
    // The view may have shown a piece before, so its binding is released before the ready sprite
    // is set.
    if (state.Address.IsEmpty()) {
        binding.Clear();
        picture.SetSprite(state.CardImage);
        loader.SetActive(false);
        picture.Object().SetActive(true);
        return;
    }
    // A piece already held is left alone; otherwise a render for some other change, such as the
    // amount, would blank the picture and bring the loader back.
    if (binding.Held() == state.Address)
        return;
    // The loader goes up before the request, so an answer arriving inside Request is not hidden
    // again by these lines.
    picture.SetSprite(nullptr);
    picture.Object().SetActive(false);
    loader.SetActive(true);
    binding.Request(state.Address);
}

} // namespace

void ChestRewardsCardView::Render() {
    _newPanel->SetActive(State.New);
    // The count bubble is for merged rewards; a single one shows no number.
    _infoBubblePanel->SetActive(State.Amount > 1);
    _amount->SetText(std::to_string(State.Amount));
    ShowPicture(*this, _binding, *_picture, *_loader);
    _cardTitle->SetText(State.CardTitle);
    ShowStars(*_stars, State.StarCount);
    _background->SetActive(State.BackgroundActive);
}

void ChestRewardsCardView::DoUnload(IUIWindow& window) {
    // The window unloads the cards when it closes. The picture drops its sprite too, so it does
    // not go on showing an image that the binding has released.
    _binding.Clear();
    _picture->SetSprite(nullptr);
}

void ChestRewardsCardView::ApplyPiece(const PuzzlePieceResource& piece) {
    // The card may have been given another reward while the image was loading. A late answer for
    // the old address is dropped, and the loader stays until the right one arrives.
    if (!(piece.Address == State.Address))
        return;
    _picture->SetSprite(piece.Sprite);
    _loader->SetActive(false);
    _picture->Object().SetActive(true);
}

void ChestRewardsView::Configure(const Markup& markup) {
    markup.Read("max-visible", MaxVisibleRewards);
    markup.Read("unlock-after", UnlockScrollAfter);
}

void ChestRewardsView::Render() {
    const int attempt = ++_attempt;
    _scroll->SetInputEnabled(false);
    _scroll->SetVerticalNormalizedPosition(1);
    // With the limit at 12, twelve rewards stay locked in place and thirteen start the slide. The
    // count is taken before merging, so there may be fewer cards than that.
    if (State.RewardCount <= MaxVisibleRewards)
        return;
    _animator->SetTrigger("Go");
    _animator->SetBool("Scroll", true);
    StartRoutine(UnlockScroll(attempt));
}

Async<> ChestRewardsView::UnlockScroll(int attempt) {
    co_await Delay(UnlockScrollAfter);
    // A newer Render or OnDisable has raised _attempt during the wait. If attempt 1 was followed
    // by a disable, the counter is 2 and this routine must not unlock the list.
    if (attempt != _attempt)
        co_return;
    // From here the player moves the list, not the animator; OnDisable turns the animator on again
    // for the next showing.
    _animator->SetEnabled(false);
    _scroll->SetInputEnabled(true);
}

void ChestRewardsView::OnDisable() {
    // Raising the counter makes a pending UnlockScroll give up.
    ++_attempt;
    _animator->SetEnabled(true);
    UIView::OnDisable();
}

void ChestRewardsChestView::Render() {
    _cardsLeft->SetText(State.CardsLeft);
    _cardsLeftGroup->SetActive(State.CardsLeftActive);
    _chestTopClosed->SetSprite(State.ChestTopClosedSprite);
    _chestTopOpen->SetSprite(State.ChestTopOpenSprite);
    _chestBot->SetSprite(State.ChestBotSprite);
}

void ChestClaimAnimationView::OnCreated() {
    _animator->StateEntered.Add(this, [this](const AnimatorStateInfo& state) {
        // Entering other states is not reported, and without a window the event is dropped.
        if (!state.IsName("Idle"))
            return;
        if (IUIWindow* window = FindWindow())
            window->EventDispatcher().Dispatch(
                {.EventType = std::string(UIEventType::Animator), .EventSubtype = EventAnimationIdle});
    });
}

void ChestClaimAnimationView::Render() {
    // The controller's first pass arrives with Ready false and therefore fires nothing.
    if (!State.Animation.empty() && State.Ready)
        _animator->SetTrigger(State.Animation);
}

void ChestCardRevealView::Render() {
    _cardTitle->SetText(State.CardTitle);
    _itemEffect->SetActive(!State.WithoutParticles);
    ShowPicture(*this, _binding, *_picture, *_loader);
    ShowStars(*_stars, State.StarCount);
    _background->SetActive(State.BackgroundActive);
    _cardRarity->SetText(State.Rarity);
    _cardRarity->SetColor(State.RarityTextColor);
    _new->SetActive(State.IsNew);
    for (ParticleSystem* particles : _itemEffect->GetComponentsInChildren<ParticleSystem>()) {
        // Particles take the rarity colour but keep the alpha of their first colour: 0.4 stays
        // 0.4, also on later renders. With no colours set, alpha is 1.
        const float alpha = particles->Settings.Colors.empty() ? 1 : particles->Settings.Colors.front().A;
        const Color& rarity = State.RarityTextColor;
        particles->Settings.Colors = {Color{rarity.R, rarity.G, rarity.B, alpha}};
    }
}

void ChestCardRevealView::OnDisable() {
    _binding.Clear();
    // Since the piece image was released, the view has to render again when next shown, even with
    // unchanged data.
    SetDirty();
    UIView::OnDisable();
}

void ChestCardRevealView::ApplyPiece(const PuzzlePieceResource& piece) {
    if (!(piece.Address == State.Address))
        return;
    _picture->SetSprite(piece.Sprite);
    _loader->SetActive(false);
    _picture->Object().SetActive(true);
}
