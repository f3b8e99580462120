#pragma once

#include "engine/animation/Animations.h"
#include "engine/animation/ParticleSettings.h"
#include "engine/render/Sprite.h"
#include "engine/system/Random.h"
#include "engine/ui/Graphic.h"

class AmbientMotion;
class Sprites;

/// In the space of its system's object.
struct Particle {
    Vec2 Position;
    Vec2 Velocity;
    float StartLifetime = 1;
    /// At 0 or below, the next step removes the particle.
    float RemainingLifetime = 1;
    float StartSize = 0;
    float Rotation = 0;
    float AngularVelocity = 0;
    Color StartColor;
    size_t Picture = 0;
};

/// `<ParticleSystem sprites="coin star" burst="20" gravity="900"/>`; see `ParticleSettings` for the rest.
///
/// Particles are born anywhere in the object's rectangle. It plays whenever the object is activated, unless
/// `autoplay="false"`, and deactivating it clears it. `Play`, `Pause`, `Stop`, `Clear` and `IsAlive` reach the
/// systems below it too.
class ParticleSystem : public Graphic, public Animations::IMover {
public:
    static constexpr size_t MaxParticles = 1000;

    /// Continues after a pause, and otherwise starts emitting anew; does nothing if it is emitting already.
    void Play();
    void Pause();
    /// Ends the emission; the particles live on.
    void Stop();
    void Clear();
    void Emit(int count);

    bool IsPlaying() const { return _isRunning && !_isPaused; }
    bool IsPaused() const { return _isPaused; }
    /// Whether there are particles, or more to come.
    bool IsAlive() const;

    /// The live particles, to read and to change.
    std::vector<Particle>& Particles() { return _particles; }
    void SetSprite(SpritePtr sprite) { _pictures = {std::move(sprite)}; }
    /// Hidden particles move on unseen.
    void SetVisible(bool visible) { _isVisible = visible; }
    bool IsVisible() const { return _isVisible; }

    void Paint(Painter& painter) override;
    Rect PaintBounds() override;

    ParticleSettings Settings;
    /// The emission is over and the last particle has gone, here and below.
    Event<> Stopped;

protected:
    bool Rests() const override;
    void Configure(const Markup& markup) override;
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    bool Step(float seconds) override;
    /// A looping emitter changes at the loops' next beat; one that ends, in every frame.
    double NextChangeIn() const override;

private:
    void PlayAlone();
    void Run();
    void Move(float seconds);
    void EmitFor(float seconds);
    float Draw(Vec2 range) { return _random.Range(range.X, range.Y); }

    Inject<Animations> _animations;
    Inject<Sprites> _sprites;
    Inject<AmbientMotion> _ambient;
    Random _random{0};
    std::vector<SpritePtr> _pictures;
    std::vector<Particle> _particles;
    Vec2 _lastScreenPosition;
    float _time = 0;
    float _owed = 0;
    /// The time of the frames that a loop has not stepped yet, and the loops' beat at which it last stepped.
    float _gathered = 0;
    int64_t _beat = -1;
    bool _autoplay = true;
    bool _isVisible = true;
    bool _isRunning = false;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    bool _isPaused = false;
};
