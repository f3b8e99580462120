/*
 * Draws the flying items of the frenzy windows, the warnings, the touch feedback and a frenzy's
 * badge. State comes down into FrenzyItem, which hands each child view its own part of it. Events
 * go back up by name through UIViewExtensions::Send, with the sender's state attached. The flight
 * and burst views each switch on an item state, and the burst's clip reaching "Done" is what makes
 * the item report its reward as done.
 */
#include "events/frenzy/FrenzyViews.h"

#include "assets/game/IconAsset.h"
#include "assets/game/SpriteSheetResourceLoader.h"
#include "economy/rewards/CurrencyIconView.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(FrenzyItemView);
REGISTER_COMPONENT(FrenzyAnimationView);
REGISTER_COMPONENT(FrenzyPopAnimationView);
REGISTER_COMPONENT(FrenzyVisualView);
REGISTER_COMPONENT(FrenzyItem);
REGISTER_COMPONENT(FrenzyItemViewGroup);
REGISTER_COMPONENT(AirplanesEventWarningView);
REGISTER_COMPONENT(AirplanesEventWarningViewGroup);
REGISTER_COMPONENT(AirplanesClickItemView);
REGISTER_COMPONENT(FrenzyBadgeView);

void FrenzyItemView::Configure(const Markup& markup) {
    ObjectUIView::Configure(markup);
    markup.Read("horizontal", _horizontal);
    markup.Read("span", _span);
    markup.Read("frenzy-scale", _frenzyScale);
}

void FrenzyItemView::OnEnable() {
    ObjectUIView::OnEnable();
    _frenzyRect->SetUniformScale(_frenzyScale);
}

void FrenzyItemView::Render() {
    // When a design has both particle objects, exactly one of them is on.
    if (_diceParticles)
        _diceParticles->SetActive(State->BoardGameGroup);
    if (_energyParticles)
        _energyParticles->SetActive(!State->BoardGameGroup);
    const Vec2 position = State->Position;
    // The position along the path is a fraction of the span, centred on zero: with a span of 1400,
    // 0 gives -700, 0.5 gives 0 and 1 gives 700. The other axis is used as it comes.
    const float along = (_horizontal ? position.X : position.Y) * _span - _span / 2;
    _frenzyRect->SetAnchoredPosition(_horizontal ? Vec2{along, position.Y} : Vec2{position.X, along});
    // The burst is an object of its own beside the flyer. It takes the flyer's place only while
    // the flag is set, and otherwise stays where it was last put.
    if (State->UpdatePopPosition)
        _popRect->SetAnchoredPosition(_frenzyRect->AnchoredPosition());
    const int amount = State->Data ? State->Data->Amount : 0;
    // The bet is widened to 64 bits before the multiplication, so the product is not computed in
    // int. A bet of 50 and an amount of 3 show "+150"; an item without data shows "+0".
    _amountText->SetText(Format("+{}", int64_t{State->Bet} * amount));
    if (_icon && State->Currency.Type != CurrencyType::None)
        _icon->Show(IconAsset::SpecialOfferMain(State->Currency.Type));
}

void FrenzyAnimationView::OnEnable() {
    UIView::OnEnable();
    Apply();
}

void FrenzyAnimationView::Render() {
    Apply();
}

// Runs on enabling as well as on rendering, so the clip follows the current state as soon as the
// view is shown.
void FrenzyAnimationView::Apply() {
    switch (State.State) {
    case FrenzyItemState::None:
    case FrenzyItemState::WaitingForWarning: _animator->SetEnabled(false); break;
    case FrenzyItemState::Flying:
        _animator->SetEnabled(true);
        _animator->SetTrigger("Fly");
        break;
    case FrenzyItemState::Pressed:
        _animator->SetEnabled(true);
        _animator->SetTrigger("Hit");
        break;
    }
}

void FrenzyPopAnimationView::OnCreated() {
    _animation->StateEntered.Add(this, &FrenzyPopAnimationView::OnStateEntered);
}

void FrenzyPopAnimationView::OnEnable() {
    UIView::OnEnable();
    Apply();
}

void FrenzyPopAnimationView::OnDisable() {
    // Stopped before the base class disables the view, so that a burst cut short does not show
    // half played next time.
    StopAll();
    UIView::OnDisable();
}

void FrenzyPopAnimationView::Render() {
    Apply();
}

void FrenzyPopAnimationView::Apply() {
    switch (State.State) {
    case FrenzyItemState::None:
    case FrenzyItemState::Flying: StopAll(); break;
    case FrenzyItemState::Pressed: PlayAll(); break;
    // Waiting leaves the burst as it is, while a free or flying item cuts it off.
    case FrenzyItemState::WaitingForWarning: break;
    }
}

void FrenzyPopAnimationView::PlayAll() {
    // A pressed item can be rendered many times; the checks here and below keep that from
    // restarting a burst that is under way.
    if (_mainParticles && _mainParticles->Object().IsActiveInHierarchy() && !_mainParticles->IsPlaying())
        _mainParticles->Play();
    if (!_animation->IsInState("Popping"))
        _animation->SetTrigger("Pop");
}

void FrenzyPopAnimationView::StopAll() {
    if (_mainParticles)
        _mainParticles->Stop();
    if (_animation->HasState("Hidden"))
        _animation->Play("Hidden");
}

void FrenzyPopAnimationView::OnStateEntered(const AnimatorStateInfo& state) {
    if (state.Name == "Done" && Completed)
        Completed();
}

void FrenzyVisualView::Render() {
    const auto load = [](const SpriteSheetAddress& address) -> SpritePtr {
        // An empty path, an absent loader or a failed load gives null, and the image then keeps
        // the sprite it has.
        if (address.Path.empty() || !SpriteSheetResourceLoader::Instance)
            return nullptr;
        const auto loaded = SpriteSheetResourceLoader::Instance->GetOrLoadSync(address);
        return loaded ? loaded->Sprite : nullptr;
    };
    if (const SpritePtr top = load(State.BalloonTopPath))
        _balloonTop->SetSprite(top);
    if (const SpritePtr bottom = load(State.BalloonBottomPath))
        _balloonBottom->SetSprite(bottom);
}

void FrenzyItem::OnCreated() {
    // A group makes its items before they lie in the window, so the window is found at the tap.
    _button->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, EventButtonPressed, State); });
}

void FrenzyItem::OnEnable() {
    ObjectUIView::OnEnable();
    // Disabling stopped the burst, so a pressed item that is shown again reports its reward at
    // once instead of waiting for "Done". The callback is cleared first so that the burst cannot
    // report it too. The state may still be null here.
    if (State && State->PopAnimationData.State == FrenzyItemState::Pressed) {
        _popAnimationView->Completed = nullptr;
        RewardDone();
    }
}

void FrenzyItem::Render() {
    _itemView->SetState(State->ItemData);
    _animationView->SetState(State->AnimationData);
    // Set before the pop view gets its state, because that state can start the clip that ends in
    // this call.
    _popAnimationView->Completed = [this] { RewardDone(); };
    _popAnimationView->SetState(State->PopAnimationData);
    if (_visualView)
        _visualView->SetState(State->VisualData);
}

void FrenzyItem::RewardDone() {
    UIViewExtensions::Send(*this, EventRewardDone, State);
}

void AirplanesEventAnimationBehaviour::Attach(Animator& animator, Owner& owner) {
    // The handler reads Exit when the event comes, so it may be set after attaching. It points at
    // this behaviour, which must therefore live as long as the owner.
    animator.StateExited.Add(&owner, [this](const AnimatorStateInfo& state) {
        if (state.Name == "Exit" && Exit)
            Exit();
    });
}

void AirplanesEventWarningView::OnCreated() {
    _behaviour.Attach(*_animator, *this);
}

void AirplanesEventWarningView::OnDisable() {
    // A warning hidden midway counts as finished. One whose clip has already ended sends the event
    // again here, so the receiver must expect it twice.
    AnimationExit();
    UIView::OnDisable();
}

void AirplanesEventWarningView::Render() {
    _behaviour.Exit = [this] { AnimationExit(); };
    const Vec2 position = _target->AnchoredPosition();
    _target->SetAnchoredPosition({position.X, State.YPosition});
}

void AirplanesEventWarningView::AnimationExit() {
    UIViewExtensions::Send(*this, EventWarningDone, State);
}

void AirplanesClickItemView::Render() {
    // Turning the ripple off and on starts it anew for a touch that comes while the last one still
    // shows.
    _ripple->SetActive(false);
    _ripple->SetActive(true);
    _clickObject->SetScreenPosition(State.ClickPosition);
    _success->SetActive(State.Hit);
    _fail->SetActive(!State.Hit);
}

void FrenzyBadgeView::OnCreated() {
    _button->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, "SHOW FRENZY", State); });
}

void FrenzyBadgeView::Render() {
    _title->SetText(State.Title);
    _timer->SetText(State.TimeLeft);
}
