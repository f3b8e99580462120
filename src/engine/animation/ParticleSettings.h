#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/base/Math.h"

#include <vector>

class Markup;

/// How a `ParticleSystem` emits. A `Vec2` here is a range to draw from, written "min max" or as one number.
/// The attributes have the fields' names, as in `burst="20" size-over-life="0:1, 1:0 InQuad"`.
struct ParticleSettings {
    /// Seconds of emission.
    float Duration = 1;
    bool Loop = false;
    bool Emits = true;
    /// Particles a second, and particles at the start of each `Duration`.
    float Rate = 0;
    int Burst = 0;

    Vec2 Lifetime{1, 1};
    Vec2 Speed{200, 400};
    /// Degrees anticlockwise from the right.
    Vec2 Direction{0, 360};
    /// The longer side of the picture.
    Vec2 ParticleSize{48, 48};
    /// The angle at birth, and degrees a second.
    Vec2 Tilt;
    Vec2 Spin;
    /// Each particle takes one of these, if there are any.
    std::vector<Color> Colors;

    /// Downwards, in units a second squared.
    float Gravity = 0;
    /// How quickly particles slow down, per second.
    float Drag = 0;
    /// Factors over a life from 0 to 1. An empty curve changes nothing.
    AnimationCurve SizeOverLife;
    AnimationCurve AlphaOverLife{{0.7f, 1}, {1, 0}};

    /// Scale what each new particle draws for its size, life and speed, as a system's owner tunes it at run time.
    float StartSizeMultiplier = 1;
    float StartLifetimeMultiplier = 1;
    float StartSpeedMultiplier = 1;

    bool Additive = false;
    /// Particles stay where they are on screen when the object moves on.
    bool Trail = false;

    void Read(const Markup& markup);
};
