/*
 * Emits, moves and paints particles. PlayAlone sets up an emission and Run wakes the system; from
 * then on Step moves the living particles, adds new ones through EmitFor and Emit, and returns
 * false when there is nothing left to do. Running, emitting and paused are separate states: a
 * system goes on running after its emission ends, until the particles here and below are gone. The
 * public calls pass through the whole subtree, while PlayAlone and Run concern one system.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/assets/Sprites.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AmbientMotion.h"

#include <algorithm>

REGISTER_COMPONENT(ParticleSystem);

namespace {

float FactorOverLife(const AnimationCurve& curve, const Particle& particle) {
    // Age as a share of the life: with 0.5 of 2 seconds left, the curve is read at 0.75.
    return curve.IsEmpty() ? 1 : curve.Evaluate(1 - particle.RemainingLifetime / particle.StartLifetime);
}

} // namespace

void ParticleSystem::Configure(const Markup& markup) {
    Graphic::Configure(markup);
    Settings.Read(markup);
    markup.Read("autoplay", _autoplay);
    for (const std::string& name : markup.Get<std::vector<std::string>>("sprites"))
        if (!_pictures.emplace_back(_sprites->Find(name)))
            markup.Fail("there is no sprite \"" + name + "\"");
}

void ParticleSystem::OnCreated() {
    _random.Seed(_animations->NextSeed());
}

void ParticleSystem::OnEnable() {
    if (_autoplay)
        PlayAlone();
}

void ParticleSystem::OnDisable() {
    _particles.clear();
    // As neither emission nor pause survives, the next PlayAlone starts from the beginning.
    _isRunning = _isEmitting = _isPaused = false;
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>())
        system->PlayAlone();
}

void ParticleSystem::PlayAlone() {
    if (!IsActiveAndEnabled())
        return;
    // The pause is cleared in any case. A system that was paused only continues, even if its
    // emission was over and just the last particles were left.
    if (!std::exchange(_isPaused, false) && !_isEmitting) {
        _isEmitting = _isBurstDue = true;
        _time = _owed = 0;
    }
    Run();
}

void ParticleSystem::Run() {
    // Taken only when an idle system starts. An old position would throw a trail's particles back
    // by all the way the object has gone since, and a new one in mid-run would lose the latest
    // movement.
    if (!std::exchange(_isRunning, true))
        _lastScreenPosition = Object().ScreenPosition();
    _animations->Wake(*this);
}

void ParticleSystem::Pause() {
    // An idle system is not marked as paused, or the next Play would merely resume it and emit
    // nothing.
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>())
        system->_isPaused = system->_isRunning;
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) {
        system->_isEmitting = system->_isPaused = false;
        // Step returns false during a pause, so a system stopped in one has to be woken for its
        // particles to live out and Stopped to be raised.
        _animations->Wake(*system);
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>())
        system->_particles.clear();
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(Object().GetComponentsInChildren<ParticleSystem>(), [](const ParticleSystem* system) {
        return system->_isEmitting || !system->_particles.empty();
    });
}

void ParticleSystem::Emit(int count) {
    if (!IsActiveAndEnabled())
        return;
    // Lets a call from outside revive an idle system: the particles then live and move although no
    // emission is on.
    Run();
    const Rect area = Object().LocalRect();
    // What exceeds the limit is dropped, not made up for later.
    for (; count > 0 && _particles.size() < MaxParticles; --count) {
        Particle& particle = _particles.emplace_back();
        particle.Position = {Draw({area.Min.X, area.Max.X}), Draw({area.Min.Y, area.Max.Y})};
        const float direction = Radians(Draw(Settings.Direction));
        particle.Velocity =
            Vec2{std::cos(direction), std::sin(direction)} * (Draw(Settings.Speed) * Settings.StartSpeedMultiplier);
        particle.StartLifetime = particle.RemainingLifetime =
            Draw(Settings.Lifetime) * Settings.StartLifetimeMultiplier;
        particle.StartSize = Draw(Settings.ParticleSize) * Settings.StartSizeMultiplier;
        particle.Rotation = Draw(Settings.Tilt);
        particle.AngularVelocity = Draw(Settings.Spin);
        // Kept as raw bits and reduced to an index when painting, so the pictures may be exchanged
        // while particles live.
        particle.Picture = _random.NextBits();
        if (!Settings.Colors.empty())
            particle.StartColor = Settings.Colors[_random.NextBits() % Settings.Colors.size()];
    }
}

bool ParticleSystem::Step(float seconds) {
    if (!IsPlaying())
        return false;
    // A looping emitter is there for looks, and holds still under a shade.
    if (Settings.Loop && _ambient->IsHeld(Object()))
        return true;
    // So is it when it steps less often than the frames come: it gathers their time, and moves on by all of it at
    // the loops' next beat.
    if (Settings.Loop && _animations->LoopSteps() > 0) {
        // Three frames of 0.02 seconds within one beat move nothing; a fourth that reaches the
        // next beat moves by 0.08.
        _gathered += seconds;
        const int64_t beat = _animations->LoopBeat();
        if (beat == _beat)
            return true;
        _beat = beat;
        seconds = std::exchange(_gathered, 0.f);
    }
    // Moving comes first, so that particles born in this step do not age in it.
    Move(seconds);
    EmitFor(seconds);
    // IsAlive looks through the systems below, so a parent runs on, even with nothing of its own,
    // until they are done.
    if (_isEmitting || !_particles.empty() || IsAlive())
        return true;
    // Cleared before the event, so that its handlers find the system no longer playing.
    _isRunning = false;
    Stopped.Invoke();
    return false;
}

double ParticleSystem::NextChangeIn() const {
    if (!Settings.Loop)
        return 0;
    // Out of sight, or held, it wakes nobody: it takes its steps when something else is drawn.
    if (_ambient->IsHeld(Object()))
        return -1;
    const double beat = _animations->NextBeatIn();
    return beat > 0 && _ambient->IsOutOfSight(Object()) ? -1 : beat;
}

void ParticleSystem::Move(float seconds) {
    // The old place as seen from the new one. If the object went 10 to the right, that is 10 to
    // the left in its unscaled space, and adding it keeps the particles where they were. It must
    // be worked out before the position is updated.
    const Vec2 leftBehind = Settings.Trail ? Object().ToLocal(_lastScreenPosition) : Vec2();
    _lastScreenPosition = Object().ScreenPosition();
    // Exponential, so that two short steps slow a particle as much as one long step. A drag of 2
    // over half a second leaves about 37% of the speed.
    const float slowing = std::exp(-Settings.Drag * seconds);
    for (Particle& particle : _particles) {
        particle.RemainingLifetime -= seconds;
        particle.Velocity = particle.Velocity * slowing - Vec2{0, Settings.Gravity * seconds};
        particle.Position += particle.Velocity * seconds + leftBehind;
        particle.Rotation += particle.AngularVelocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.RemainingLifetime <= 0; });
}

void ParticleSystem::EmitFor(float seconds) {
    if (!_isEmitting)
        return;
    // A system that ends counts only the time up to its end: at 0.9 of 1 second, a step of 0.25
    // earns particles for 0.1.
    _owed += Settings.Rate * (Settings.Loop ? seconds : std::clamp(Settings.Duration - _time, 0.f, seconds));
    // The fraction is carried over: 1.5 particles a step come out as one, then two.
    const int steady = static_cast<int>(_owed);
    _owed -= static_cast<float>(steady);
    const int burst = std::exchange(_isBurstDue, false) ? Settings.Burst : 0;
    // The count is used up even when nothing is emitted, so switching Emits on later releases no
    // backlog.
    if (Settings.Emits)
        Emit(steady + burst);

    _time += seconds;
    if (_time >= Settings.Duration) {
        // A loop begins its next period at 0, and the burst of that period comes with the next
        // step.
        _time = 0;
        _isEmitting = _isBurstDue = Settings.Loop;
    }
}

Rect ParticleSystem::PaintBounds() {
    Rect bounds;
    for (const Particle& particle : _particles) {
        // The full size in every direction leaves the rotation and the picture's proportions out
        // of the reckoning.
        const Vec2 reach = Vec2{1, 1} * (particle.StartSize * FactorOverLife(Settings.SizeOverLife, particle));
        bounds = bounds.Including(particle.Position - reach).Including(particle.Position + reach);
    }
    return bounds;
}

void ParticleSystem::Paint(Painter& painter) {
    if (!_isVisible)
        return;
    for (const Particle& particle : _particles) {
        const Sprite* picture = _pictures.empty() ? nullptr : _pictures[particle.Picture % _pictures.size()].get();
        // Scaled so that the longer side is 1: a picture of 64 by 32 becomes 1 by 0.5, and at size
        // 48 is drawn 48 by 24.
        const Vec2 shape = picture ? picture->Size / std::max(picture->Size.X, picture->Size.Y) : Vec2{1, 0.6f};
        const Color color = particle.StartColor * GetColor();
        painter.Use(picture, shape * particle.StartSize);
        // Clamped, as an easing in the curve may overshoot.
        painter.Tint(color.WithAlpha(color.A * Clamp01(FactorOverLife(Settings.AlphaOverLife, particle))),
                     Settings.Additive);
        painter.Stamp(particle.Position, shape * (particle.StartSize * FactorOverLife(Settings.SizeOverLife, particle)),
                      particle.Rotation);
    }
}

bool ParticleSystem::Rests() const {
    return Object().IsResting();
}
