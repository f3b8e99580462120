/*
 * Starts effects of different kinds and tells when they are over. AnimationHost passes both calls
 * to all the effect objects it finds, each of which handles an animator or particle systems.
 * Despite its name, Dispose releases nothing and merely asks, so it can be polled. The last view
 * is a testing aid that alters particles directly.
 */
#include "ui/anim/AnimationHost.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/base/Log.h"

#include <span>

REGISTER_COMPONENT(AnimatorAnimationHost);
REGISTER_COMPONENT(ParticleAnimationHost);
REGISTER_COMPONENT(AnimationHost);
REGISTER_COMPONENT(AnimatedUnitView);
REGISTER_COMPONENT(ParticleAnimView);

void AnimatorAnimationHost::Play() {
    // Plays whichever state the animator is in, so no state name has to be configured.
    _animator->Play(_animator->CurrentState().Name);
}

bool AnimatorAnimationHost::Dispose() const {
    return _animator->CurrentState().NormalizedTime >= 1;
}

void ParticleAnimationHost::Play() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>())
        system->Play();
}

bool ParticleAnimationHost::Dispose() const {
    // With no particle systems at all this is true, so an empty effect never keeps a waiting
    // caller.
    return std::ranges::none_of(Object().GetComponentsInChildren<ParticleSystem>(), &ParticleSystem::IsAlive);
}

void AnimationHost::Play() const {
    for (IAnimationHostObject* effect : Object().GetComponentsInChildren<IAnimationHostObject>())
        effect->Play();
}

bool AnimationHost::Dispose() const {
    return std::ranges::all_of(Object().GetComponentsInChildren<IAnimationHostObject>(),
                               &IAnimationHostObject::Dispose);
}

void AnimatedUnitView::Render() {
    if (State->Blueprint)
        State->Blueprint->SetParent(*_blueprintHolder);
}

void ParticleAnimView::OnEnable() {
    constexpr int Pinned = 10;
    auto& particles = _particleSystem->Particles();
    // The minimum keeps the span inside the list: with four particles, four are pinned.
    for (Particle& particle : std::span(particles).first(std::min<size_t>(Pinned, particles.size()))) {
        particle.Velocity = {};
        particle.Position = {1, -1};
    }
    _particleSystem->Settings.SizeOverLife = {};
    _particleSystem->Settings.Rate = Pinned;
    _particleSystem->Emit(Pinned);
}

void ParticleAnimView::Update() {
    Log::Info("count: {}", _particleSystem->Particles().size());
    float rotation = 0;
    for (Particle& particle : _particleSystem->Particles()) {
        particle.Velocity = {};
        // Fans the particles out by index: 0, 0.1, 0.2 and so on, starting from 0 again in each
        // update.
        particle.Rotation = std::exchange(rotation, rotation + 0.1f);
        particle.StartSize = std::max(particle.StartSize - 0.01f, 0.1f);
        if (--particle.RemainingLifetime < 0)
            Log::Info("particle lifetime exceeded");
    }
}
