#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Owner.h"

class ParticleSystem;
class SceneObject;
struct Particle;

/// Lets the coins of a burst scatter for a moment, and then pulls them, ever faster, to a target.
class DirectedCurrencyParticleHost {
public:
    static constexpr int FIRST_PARTICLE = 1;
    static constexpr int LAST_PARTICLE = -1;

    explicit DirectedCurrencyParticleHost(ParticleSystem& burst);

    SceneObject& PooledKilnObject() const;
    /// Begins a flight. The target is measured from the burst's object.
    void SetTarget(Vec2 target);
    void Play() const;
    void Update();
    /// True once the last coin has gone.
    bool Dispose() const;

    int ID = 0;
    /// In tenths of the screen's height a second.
    float MaxSpeed = 120;
    /// How long the top speed takes, in coin lifetimes. Every coin in the air adds to this clock.
    float AccelerationTime = 30;
    Event<int> ParticleArrived;

private:
    /// True if the coin has arrived.
    bool Steer(Particle& coin) const;

    Ref<ParticleSystem> _burst;
    Vec2 _target;
    float _delayTime = 0;
    float _time = 0;
    bool _firstArrived = false;
    bool _lastArrived = false;
};
