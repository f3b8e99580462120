/*
 * Steers the particles of one burst by hand. SetTarget resets the clocks and arrival flags, Play
 * shows and starts the particles, and Update waits out the scatter time before it moves each coin.
 * The owner polls Dispose to learn when the object can be put away.
 */
#include "ui/anim/DirectedCurrencyParticleHost.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/async/Time.h"
#include "engine/scene/SceneObject.h"

DirectedCurrencyParticleHost::DirectedCurrencyParticleHost(ParticleSystem& burst) : _burst(burst) {}

SceneObject& DirectedCurrencyParticleHost::PooledKilnObject() const {
    return _burst->Object();
}

void DirectedCurrencyParticleHost::SetTarget(Vec2 target) {
    constexpr float ScatterSeconds = 0.5f;
    _target = target;
    _time = 0;
    _delayTime = ScatterSeconds;
    _firstArrived = _lastArrived = false;
}

void DirectedCurrencyParticleHost::Play() const {
    PooledKilnObject().SetActive(true);
    _burst->Play();
}

bool DirectedCurrencyParticleHost::Dispose() const {
    return !_burst->IsAlive();
}

void DirectedCurrencyParticleHost::Update() {
    if (_delayTime >= 0) {
        _delayTime -= Time::Delta();
        return;
    }

    bool arrived = false;
    for (Particle& coin : _burst->Particles()) {
        arrived |= Steer(coin);
        // Runs once per coin, so with ten coins and 0.02 seconds a frame the clock gains 0.2.
        _time += Time::Delta();
    }

    if (arrived && !std::exchange(_firstArrived, true))
        ParticleArrived.Invoke(FIRST_PARTICLE);
    else if (_firstArrived && _burst->Particles().empty() && !std::exchange(_lastArrived, true))
        ParticleArrived.Invoke(LAST_PARTICLE);
}

bool DirectedCurrencyParticleHost::Steer(Particle& coin) const {
    constexpr float SpeedUnit = CanvasSize.Y / 10;
    const float progress = Clamp01(_time / (AccelerationTime * coin.StartLifetime));
    // Eases the speed in and out: a progress of 0.25 gives about 0.16 of the top speed, 0.5 gives
    // half.
    const float step = MaxSpeed * SpeedUnit * progress * progress * (3 - 2 * progress) * Time::Delta();

    const Vec2 way = _target - coin.Position;
    // A coin already on the target has a way of length 0 and counts as arrived, so nothing is
    // divided by zero.
    if (step < way.Length()) {
        coin.Position += way * (step / way.Length());
        return false;
    }
    coin.Position = _target;
    coin.RemainingLifetime = 0;
    return true;
}
