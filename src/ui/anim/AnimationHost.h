#pragma once

#include "ui/views/ObjectUIView.h"

class Animator;
class ParticleSystem;

/// An effect that can be started and waited for, whatever its kind.
class IAnimationHostObject : public Component {
public:
    virtual void Play() = 0;
    /// True once it has finished.
    virtual bool Dispose() const = 0;
};

class AnimatorAnimationHost : public IAnimationHostObject {
public:
    void Play() override;
    bool Dispose() const override;

private:
    Child<Animator> _animator;
};

/// For the particle systems on and below its object.
class ParticleAnimationHost : public IAnimationHostObject {
public:
    void Play() override;
    bool Dispose() const override;
};

/// Plays all the effects on and below its object together.
class AnimationHost : public Component {
public:
    void Play() const;
    /// True once all have finished.
    bool Dispose() const;
};

struct AnimatedUnitViewData : ObjectViewData {
    Vec2 Size;
    Ref<SceneObject> Blueprint;
};

/// Takes an animated object into its part "Holder".
class AnimatedUnitView : public ObjectUIView<AnimatedUnitViewData> {
    void Render() override;
    Child<SceneObject> _blueprintHolder{"Holder"};
};

struct ParticleAnimViewData {};

/// For examining the particle system: pins ten particles down, and logs how they age.
class ParticleAnimView : public UIView<ParticleAnimViewData> {
    void OnEnable() override;
    void Update() override;
    void Render() override {}

    Child<ParticleSystem> _particleSystem;
};
