#pragma once

#include "engine/animation/Animations.h"
#include "engine/scene/Component.h"

class AmbientMotion;
class Sprites;

/// The base of `Animator` and `AnimationPlayer`: runs one clip at a time on the object, or on its part at `path`.
class ClipPlayback : public Component, public Animations::IMover {
public:
    float Speed() const { return _speed; }
    /// Not below 0.
    void SetSpeed(float speed);

    /// A clip has reached an `<Event>` of that name.
    Event<const std::string&> EventReached;

    /// Calls `handler`, a method of `owner` or a lambda, at every `<Event>` of one name.
    template <class T, class Handler>
    ListenerId OnEvent(std::string name, T* owner, Handler handler) {
        return EventReached.Add(
            owner, [name = std::move(name), owner, handler = std::move(handler)](const std::string& reached) mutable {
                if (reached == name)
                    CallHandler(owner, handler);
            });
    }

protected:
    bool Rests() const override;
    void Configure(const Markup& markup) override;

    /// Throws if the clip names a part, a sprite or a sound that is not there.
    void Check(const AnimationClip& clip) const;
    /// Shows the clip's pose at `time` at once. What only the clip before it moved is put back; null puts all back.
    void Begin(ClipPtr clip, float time = 0, float blend = 0);
    /// Moves on, and reports the events that it passes. False if one of them has begun another clip.
    bool Advance(float seconds);
    /// Lets time pass for a clip that is over.
    void Skip(float seconds) { _time += seconds * _speed; }
    void Wake() { _animations->Wake(*this); }

    const ClipPtr& CurrentClip() const { return _clip; }
    /// Keeps growing over loops, and past the end.
    double ClipTime() const { return _time; }
    /// False once the pose is final and every event has been reported.
    bool IsMoving() const { return _isMoving; }

    /// Runs before the speed changes.
    virtual void CatchUp() {}
    /// A loop changes at its next beat, or where it reaches an event before that; what ends, at every frame.
    double NextChangeIn() const override;

    Inject<Animations> _animations;

private:
    /// One property that is being moved. Without a track it is on its way back to rest.
    struct Channel {
        Ref<SceneObject> Target;
        AnimatedProperty Property;
        const AnimationClip::Track* Track;
        /// The value without any clip, the one to blend from, and the one that a clip has left there.
        float Rest, From, Written;
    };

    SceneObject* FindTarget(const AnimationClip::Track& track) const;
    void ReleaseChannels();
    void Drive(SceneObject& target, const AnimationClip::Track& track);
    void Pose();
    void Write(Channel& channel, float value);
    /// Tells the graphics of the objects that the clip drives that it wrote to them.
    void TellGraphics();
    void ReportCues();
    /// A loop is there for looks, and holds still under a shade; what ends, somebody may be waiting for.
    bool IsHeldStill() const;

    Inject<Sprites> _sprites;
    Inject<AmbientMotion> _ambient;
    /// Shared, as the objects' names are; null for none.
    const std::string* _path = nullptr;
    ClipPtr _clip;
    std::vector<Channel> _channels;
    double _time = 0;
    float _speed = 1;
    float _blend = 0;
    size_t _cuesPassed = 0;
    int _run = 0;
    bool _isMoving = false;
    /// The loops' beat at which a loop last took a step, in which run, and the time that it showed then.
    int64_t _beat = -1;
    int _beatRun = -1;
    double _beatTime = 0;
};
