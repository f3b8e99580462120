/*
 * Plays the animation for tournament points or keys coming in, with particles drawn towards a
 * target on the screen. The controller's Play fills the state, and the window splits it between
 * the view, which runs the animator and starts the particles, and the manipulator, which steers
 * them each frame. At the end, natural or forced, the view hides its parts and sends an event, and
 * the controller's OnAnimationDone resets the state shared with others.
 */
#include "competition/tournament/window/TournamentIncreaseAnimation.h"

#include "assets/game/ObjectStorageAddress.h"
#include "competition/tournament/TournamentData.h"
#include "competition/tournament/TournamentService.h"
#include "competition/tournament/TournamentSignals.h"
#include "core/extensions/NumberExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/async/Time.h"
#include "engine/base/Markup.h"
#include "engine/di/Service.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/anim/AnimationListeners.h"
#include "ui/assetviews/KilnStoreView.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/windows/InteractionMutex.h"

REGISTER_COMPONENT(TournamentIncreaseAnimationView);
REGISTER_COMPONENT(TournamentParticleManipulator);
REGISTER_COMPONENT(TournamentIncreaseAnimationWindow);
REGISTER_SERVICE(TournamentIncreaseAnimationController);

// The view.

std::string TournamentIncreaseAnimationView::AmountText(int64_t amount) {
    return "+" + NumberExtensions::PrettyString(amount, 1000);
}

void TournamentIncreaseAnimationView::OnCreated() {
    _particles = Object().GetComponentsInChildren<ParticleListener>();
    // Children named "Effect" are collected once here, to be shown on play and hidden at the end.
    for (SceneObject* child : Object().Children())
        if (child->Name() == "Effect")
            _hideOnEnd.push_back(child);
    _animator->OnEvent("OnAnimationDone", this, &TournamentIncreaseAnimationView::OnAnimationDone);
    // The animator stays off until Render plays something, and OnAnimationDone turns it off again.
    _animator->SetEnabled(false);
}

KilnStoreView& TournamentIncreaseAnimationView::ParticleArt() const {
    return State.TournamentLocked ? *_particleKey : *_particlePoints;
}

void TournamentIncreaseAnimationView::SetState(const ViewData& state) {
    // The base call comes first, because the lines below and ParticleArt read State.
    UIView::SetState(state);
    _particleKey->Object().SetActive(State.TournamentLocked);
    _particlePoints->Object().SetActive(!State.TournamentLocked);
    // Not cleared first: until the theme's storage gives its own picture, the template's key or point stays.
    ParticleArt().SetState({.Address = ObjectStorageAddress::TournamentMain(State.Theme)});
}

// Acts on two animation states only: ForceEnd stops and cleans up, Play starts. Any other state
// leaves the view as it is.
void TournamentIncreaseAnimationView::Render() {
    if (State.AnimationState == AnimatorState::ForceEnd) {
        OnAnimationForceStop();
        return;
    }
    if (State.AnimationState != AnimatorState::Play)
        return;
    _amount->SetText(AmountText(State.Amount));
    _blockingBackground->SetActive(State.BlockingMask);
    for (SceneObject* part : _hideOnEnd)
        part->SetActive(true);
    _animator->SetEnabled(true);
    // Clears a trigger left over from an earlier play, so that one request starts one run.
    _animator->ResetTrigger("Play");
    _animator->SetTrigger("Play");
    // The particles take the picture of what came in: a key or a point.
    const Image* picture = ParticleArt().Object().GetComponentInChildren<Image>();
    for (ParticleListener* particles : _particles) {
        // A system keeps its own sprite when the picture is not there yet, and the particles play
        // all the same.
        if (auto* system = particles->Object().GetComponent<ParticleSystem>();
            system && picture && picture->GetSprite())
            system->SetSprite(picture->GetSprite());
        particles->PlayParticle();
    }
}

void TournamentIncreaseAnimationView::OnAnimationForceStop() {
    for (ParticleListener* particles : _particles)
        particles->StopParticle();
    // A forced stop shares the normal ending, so the parts are hidden and the event is sent in
    // this case too.
    OnAnimationDone();
}

void TournamentIncreaseAnimationView::OnAnimationDone() {
    for (SceneObject* part : _hideOnEnd)
        part->SetActive(false);
    _blockingBackground->SetActive(false);
    _animator->SetEnabled(false);
    UIViewExtensions::Send(*this, TournamentIncreaseAnimationController::EventAnimationDone, State);
}

// The particles.

float TournamentParticleManipulator::LifetimeShare(float distance, float systemDistance) {
    // Guards the division when the system sits right on its target.
    if (systemDistance <= 0)
        return 0;
    // A particle 100 away in a system 400 away gets 0.25 - 0.05 = 0.20 of its life. At 20 away the
    // share is already 0, so it vanishes just before the target.
    return std::max(distance / systemDistance - 0.05f, 0.f);
}

void TournamentParticleManipulator::Configure(const Markup& markup) {
    markup.Read("force", force);
}

void TournamentParticleManipulator::Start() {
    CheckSetup();
}

void TournamentParticleManipulator::CheckSetup() {
    PS = Object().GetComponent<ParticleSystem>();
    IsSetUp = PS != nullptr;
}

// Steers each living particle by hand: its speed is bent towards the target, and its remaining
// life follows from its distance instead of the time passed.
void TournamentParticleManipulator::LateUpdate() {
    if (!IsSetUp)
        return;
    // Particles live in the space of their system's object; the target is on the screen.
    const Vec2 target{Target.X, Target.Y};
    const Vec2 localTarget = Object().ToLocal(target);
    // Both distances are measured in screen space, so their ratio holds whatever the object's
    // scale. The direction below is in local space, like the velocity.
    const float systemDistance = (target - Object().ScreenPosition()).Length();
    const float pull = Time::Delta() * force;
    for (Particle& particle : PS->Particles()) {
        const float distance = (target - Object().ToWorld(particle.Position)).Length();
        const Vec2 toTarget = localTarget - particle.Position;
        // Dividing by the length makes the push equally strong at any distance. A particle exactly
        // on the target has no direction and is skipped, which also avoids dividing by zero.
        if (const float length = toTarget.Length(); length > 0)
            particle.Velocity += toTarget * (pull / length);
        particle.RemainingLifetime = LifetimeShare(distance, systemDistance) * particle.StartLifetime;
    }
}

// The window and its controller.

void TournamentIncreaseAnimationWindow::SetState(const ViewData& state) {
    _view->SetState(state.TournamentData);
    _particles->SetTarget(state.Target);
}

void TournamentIncreaseAnimationController::OnUpdate() {
    // Tried again on each update until there is an active tournament. The bonus points held at
    // that moment are then stored once.
    if (!_initialized)
        InitializeTournamentState();
}

void TournamentIncreaseAnimationController::InitializeTournamentState() {
    if (const TournamentProgress* active = _tournaments->GetActiveTournament()) {
        _tempTournamantBonusPoints = active->BonusPoints;
        _initialized = true;
    }
}

void TournamentIncreaseAnimationController::Play(const TournamentIncreaseAnimationViewData& data, Vec3 target) {
    _state.TournamentData = data;
    _state.TournamentData.AnimationState = AnimatorState::Play;
    // Each play gets a new index, so two plays with equal amounts still differ in their state.
    _state.TournamentData.Index = ++_index;
    _state.Target = Target = target;
    _shared->CurrentState = AnimatorState::Play;
    SetState(_state);
}

void TournamentIncreaseAnimationController::OnAnimationDone() {
    _state.TournamentData.AnimationState = AnimatorState::None;
    _shared->CurrentState = AnimatorState::None;
    _signal->Fire(TournamentSignal{AnimatorState::ForceEnd});
    // With something else on the screen, the mutex is not released here and neither popups nor the
    // auto spin are started.
    if (_tournaments->IsScreenEmpty()) {
        AnimationFinished();
        _mainMechanic->CheckPopupsAndTryAutoSpin();
    }
}

void TournamentIncreaseAnimationController::StopAnimation() {
    // Without a running animation there is nothing to stop, and a ForceEnd would make the view
    // send its end event for nothing.
    if (_state.TournamentData.AnimationState != AnimatorState::Play)
        return;
    _state.TournamentData.AnimationState = _shared->CurrentState = AnimatorState::ForceEnd;
    AnimationFinished();
    // Handing over ForceEnd is what makes the view's Render stop the particles.
    SetState(_state);
}

void TournamentIncreaseAnimationController::AnimationFinished() {
    // Both the forced stop and the normal end come through here, possibly for the same animation,
    // so the lock is tested before it is released.
    if (_mutex->IsLocked())
        _mutex->Release();
}
