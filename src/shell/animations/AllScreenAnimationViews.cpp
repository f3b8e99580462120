/*
 * Plays the full-screen animations from data that the views share with their controller, and
 * reports their ends to it. The controller changes the data and marks it dirty; a render then
 * turns it into animator numbers and triggers. The clip's last event puts the effect away and
 * sends the data back. The coin shower has no such event and reports after a delay, and the
 * curtain reports when it has closed.
 */
#include "shell/animations/AllScreenAnimationViews.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/async/Wait.h"
#include "engine/base/Markup.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/anim/AnimationListeners.h"
#include "ui/assetviews/KilnStoreView.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"
#include "ui/views/KilnUiExtensions.h"

REGISTER_COMPONENT(GenericSpinAnimationView);
REGISTER_COMPONENT(EnemyLoadingView);
REGISTER_COMPONENT(SpinAttackAnimationView);
REGISTER_COMPONENT(MrMaxActivationView);
REGISTER_COMPONENT(SwipeAnimationView);
REGISTER_COMPONENT(SpinCoinsAnimationView);
REGISTER_COMPONENT(ScreenCoverView);

namespace {

template <class View>
void ReportAnimationDone(const View& view) {
    // The data itself goes along, so the controller can tell the kind of animation by the data's
    // type and read a burst's `AnimationType` from it.
    UIViewExtensions::Send(view, AllScreenAnimationsController::EventAnimationDone, view.State, "");
}

} // namespace

void AllScreenAnimationPlayer::Render(const AllScreenAnimationViewData& data) const {
    // None stops nothing: a clip that is running goes on to its end event, and `Finish` puts it
    // away.
    if (data.AnimationState == AnimatorState::None)
        return;
    // `Finish` switched the animator off, so it has to be on again before it can take a trigger.
    _animator->SetEnabled(true);
    // An index of 0 is not passed on, and the animator keeps the one it had.
    if (data.AnimationIndex > 0)
        _animator->SetInteger("AnimationIndex", data.AnimationIndex);
    _animator->SetInteger("MechanicType", data.MechanicType);
    if (data.AnimationState == AnimatorState::End)
        _animator->SetTrigger("Ending");
    if (data.AnimationState != AnimatorState::Play)
        return;
    _effect->SetActive(true);
    _animator->SetTrigger("Play");
    for (ParticleListener* particles : _effect->GetComponentsInChildren<ParticleListener>())
        particles->PlayParticle();
}

void AllScreenAnimationPlayer::Finish() const {
    _effect->SetActive(false);
    _animator->SetEnabled(false);
}

template <class T>
void AllScreenAnimationView<T>::OnCreated() {
    // The handler is virtual, so the attack's override is reached through this one registration.
    Player.TheAnimator().OnEvent("OnAnimationDone", this, &AllScreenAnimationView::OnAnimationDone);
}

template <class T>
void AllScreenAnimationView<T>::OnAnimationDone() {
    // Put away before the report, since the report may start the next animation, which a later
    // `Finish` would switch off.
    Player.Finish();
    ReportAnimationDone(*this);
}

// The template's bodies are in this file, so a view with a new data type needs its own line here,
// or it does not link.
template class AllScreenAnimationView<GenericSpinAnimationViewData>;
template class AllScreenAnimationView<SpinAttackAnimationViewData>;
template class AllScreenAnimationView<MrMaxActivationViewData>;
template class AllScreenAnimationView<SwipeAnimationViewData>;

void GenericSpinAnimationView::Render() {
    AllScreenAnimationView::Render();
    _amount->SetText(State->Amount);
    // Away from the main mechanic's screen the part is hidden at every render; over it, only Play
    // shows it, and other states leave it as it was.
    const bool overMechanic = _mainMechanic->IsMainMechanicBlueprintTypeCurrentScreen();
    if (!overMechanic || State->AnimationState == AnimatorState::Play)
        KilnUiExtensions::TrySetActive(_mechanicObjects, overMechanic);
}

void SpinAttackAnimationView::OnCreated() {
    AllScreenAnimationView::OnCreated();
    // Reports without `Finish`, so the hammer swings on after the controller has taken the spin as
    // ended.
    Player.TheAnimator().OnEvent("OnAttackLoop", this, [this] { ReportAnimationDone(*this); });
}

void SpinAttackAnimationView::Render() {
    // Hiding only fades the splash: its clips go on, and their end starts the attack.
    if (State->Hidden != _hidden) {
        _hidden = State->Hidden;
        Object().GetOrAddComponent<CanvasGroup>().SetAlpha(_hidden ? 0 : 1);
        // The data may still say Play, and rendering it now would set the trigger a second time.
        return;
    }
    AllScreenAnimationView::Render();
}

void SpinAttackAnimationView::OnAnimationDone() {
    Player.Finish();
    // A different event from the loop's, as that one has already ended the spin.
    UIViewExtensions::Send(*this, AllScreenAnimationsController::EventAnimationAttackSplashDone, State, "");
}

void MrMaxActivationView::Render() {
    if (State->AnimationState != AnimatorState::Play)
        return;
    _timeText->SetText(State->FormattedTime);
    AllScreenAnimationView::Render();
}

void SwipeAnimationView::Render() {
    if (State->AnimationState != AnimatorState::Play)
        return;
    AllScreenAnimationView::Render();
    // Set after the base has rendered, so the direction replaces the index from the data, and a 0
    // is written too.
    Player.TheAnimator().SetInteger("AnimationIndex", static_cast<int>(State->Direction));
}

void SpinCoinsAnimationView::Configure(const Markup& markup) {
    markup.Read("allow-spin-delay", _allowSpinDelay);
}

void SpinCoinsAnimationView::Render() {
    if (State->State != AnimatorState::Play)
        return;
    _mainParticle->Settings.Rate = static_cast<float>(State->Emission);
    _mainParticle->Play();
    // A new shower drops the wait of the one before: with a delay of 2 seconds, showers at 0 and 1
    // give one report, at 3.
    _completion.Cancel();
    _completion = ReportDone();
}

Async<> SpinCoinsAnimationView::ReportDone() {
    co_await Delay(_allowSpinDelay);
    ReportAnimationDone(*this);
}

void EnemyLoadingView::Render() {
    _text->SetText(Localize(State.Raid ? "LoadingRaidVillage" : "LoadingEnemyVillage"));
}

void ScreenCoverView::OnCreated() {
    _animator->OnEvent("OnCoverClosed", this, [this] {
        UIViewExtensions::Send(*this, AllScreenAnimationsController::EventTransition, State, "");
    });
    _animator->OnEvent("OnCoverOpened", this, [this] {
        // The curtain stays up from the close clip to this event, however long the swap behind it
        // takes.
        _curtain->SetActive(false);
        _animator->SetEnabled(false);
    });
}

void ScreenCoverView::Render() {
    if (State->Status == TransitionStatus::Unused)
        return;
    _art->SetState({State->Art});
    _curtain->SetActive(true);
    _animator->SetEnabled(true);
    _animator->SetTrigger(State->Status == TransitionStatus::Close ? "Close" : "Open");
}
