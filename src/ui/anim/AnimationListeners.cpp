/*
 * Wraps an animator or a particle system so that an owner can start it and hear through a listener
 * when it ends. Starting enables or shows the object, and finishing disables or hides it again
 * before the listener is told.
 */
#include "ui/anim/AnimationListeners.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/di/SignalBus.h"
#include "ui/anim/AnimationSignals.h"

REGISTER_COMPONENT(AnimationListener);
REGISTER_COMPONENT(ProgressRewardAnimationListener);
REGISTER_COMPONENT(ParticleListener);

void AnimationListener::OnCreated() {
    _animator->OnEvent("AnimationFinished", this, &AnimationListener::AnimationFinished);
}

void AnimationListener::PlayAnimation() {
    _animator->SetEnabled(true);
    _animator->SetTrigger(Trigger());
}

void AnimationListener::StopAnimation() {
    // Clears a trigger not yet consumed, which could otherwise start the animation when the
    // animator is next enabled.
    _animator->ResetTrigger(Trigger());
    _animator->SetEnabled(false);
}

void AnimationListener::AnimationFinished() {
    // Stops first, so a listener that starts the animation again is not cut off afterwards.
    StopAnimation();
    if (_listener)
        _listener->AnimationFinished();
}

void ProgressRewardAnimationListener::PlayAnimation(float animatorSpeed) {
    _animator->SetSpeed(animatorSpeed);
    AnimationListener::PlayAnimation();
}

void ProgressRewardAnimationListener::StopAnimation() {
    AnimationListener::StopAnimation();
    _signal->Fire<ProgressRewardAnimationDoneSignal>();
}

void ParticleListener::OnCreated() {
    _mainParticle->Stopped.Add(this, [this] {
        // A system already hidden was stopped through StopParticle, and that is not reported.
        if (!_mainParticle->IsVisible())
            return;
        _mainParticle->SetVisible(false);
        if (_listener)
            _listener->Stopped();
    });
}

void ParticleListener::PlayParticle() {
    if (!IsActiveAndEnabled())
        return;
    _mainParticle->SetVisible(true);
    _mainParticle->Play();
    _isPlaying = true;
}

void ParticleListener::StopParticle() {
    _isPlaying = false;
    // Hiding must come before Stop, since the Stopped handler tells a deliberate stop from a
    // natural end by visibility.
    _mainParticle->SetVisible(false);
    _mainParticle->Stop();
}

void ParticleListener::Emission(bool enable) {
    _mainParticle->Settings.Emits = enable;
}

void ParticleListener::Duration(float seconds) {
    _mainParticle->Settings.Duration = seconds;
}

void ParticleListener::EmissionRateOverTime(float rate) {
    _mainParticle->Settings.Rate = rate;
}
