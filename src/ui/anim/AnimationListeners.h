#pragma once

#include "engine/scene/Child.h"

class Animator;
class ParticleSystem;
class SignalBus;

class IAnimation {
public:
    virtual ~IAnimation() = default;
    virtual void PlayAnimation() = 0;
    virtual void StopAnimation() = 0;
};

class IAnimationListener {
public:
    virtual ~IAnimationListener() = default;
    virtual void AnimationFinished() = 0;
};

class IParticleListener {
public:
    virtual ~IParticleListener() = default;
    virtual bool IsPlaying() const = 0;
    virtual void PlayParticle() = 0;
    virtual void Stopped() = 0;
};

/// Sets its animator's trigger "Play", and tells one listener when the clip reaches the event "AnimationFinished".
class AnimationListener : public Component, public IAnimation {
public:
    void AddListener(IAnimationListener& listener) { _listener = listener; }
    void RemoveListener() { _listener = nullptr; }
    void PlayAnimation() override;
    void StopAnimation() override;
    void AnimationFinished();

protected:
    void OnCreated() override;
    void OnDisable() override { StopAnimation(); }
    virtual std::string_view Trigger() const { return "Play"; }

    Child<Animator> _animator;

private:
    Ref<IAnimationListener> _listener;
};

/// The same with the trigger "Show", at a speed. Every stop fires `ProgressRewardAnimationDoneSignal`.
class ProgressRewardAnimationListener : public AnimationListener {
public:
    void PlayAnimation() override {}
    void PlayAnimation(float animatorSpeed);
    void StopAnimation() override;

private:
    std::string_view Trigger() const override { return "Show"; }

    Inject<SignalBus> _signal;
};

/// Plays the nearest particle system, and tells one listener when that has stopped by itself.
class ParticleListener : public Component {
public:
    void AddListener(IParticleListener& listener) { _listener = listener; }
    void RemoveListener() { _listener = nullptr; }
    void PlayParticle();
    void StopParticle();
    /// From `PlayParticle` until `StopParticle`.
    bool IsPlaying() const { return _isPlaying; }
    void Emission(bool enable);
    void Duration(float seconds);
    void EmissionRateOverTime(float rate);

private:
    void OnCreated() override;
    void OnDisable() override { StopParticle(); }

    Child<ParticleSystem> _mainParticle;
    Ref<IParticleListener> _listener;
    bool _isPlaying = false;
};
