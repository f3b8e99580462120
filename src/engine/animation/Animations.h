#pragma once

#include "engine/animation/StateMachine.h"
#include "engine/base/Event.h"
#include "engine/base/Markup.h"
#include "engine/di/Inject.h"

#include <algorithm>
#include <cstdint>
#include <map>

class Resources;
class World;

/// The clips and state machines of all *.anim.xml resources, and the frame step of whatever is moving.
class Animations : public Owner {
public:
    /// Something that is stepped once a frame for as long as it has work to do.
    class IMover {
    public:
        virtual ~IMover() = default;

    protected:
        /// Answers whether it wants another step.
        virtual bool Step(float seconds) = 0;
        /// In how many real seconds from this frame it next changes what is drawn, asked after a step that wants
        /// another: 0 in the very next frame, negative when only something else can move it on.
        virtual double NextChangeIn() const { return 0; }
        /// While true it is not stepped, and stays listed: it holds still where it stands. It may change only as
        /// objects begin or end resting (`World::RestingChanges`).
        virtual bool Rests() const { return false; }

    private:
        friend Animations;

        bool _isListed = false;
    };

    void OnInjected();

    /// Adds the `<Clip>`s and `<Machine>`s in `file`, such as those of a bundle. They are read when first asked for.
    void Add(const Markup& file);
    bool HasClip(std::string_view name) const { return _clips.contains(name); }
    /// These throw if the name is unknown, blaming `user` if there is one.
    ClipPtr Clip(std::string_view name, const Markup* user = nullptr);
    MachinePtr Machine(std::string_view name, const Markup* user = nullptr);
    /// Reads everything now, and so throws at the first mistake.
    void ReadAll();

    void Wake(IMover& mover);
    size_t MoverCount() const { return _movers.size(); }
    /// How many times a second the loops that are there for looks (clips that loop, looping emitters) take a step at
    /// most; the frames between leave them as they are, and so draw nothing of them. 0 steps them every frame, as the
    /// scenarios' virtual clock does, whose pictures then show each frame's pose.
    void SetLoopSteps(double perSecond) { _loopSteps = perSecond; }
    /// A loop of its own rate (`AnimationClip::Steps`, 0 for none) steps at the lower of the two, and still every
    /// frame where the loops do.
    double LoopSteps(double own = 0) const {
        return _loopSteps > 0 && own > 0 ? std::min(own, _loopSteps) : _loopSteps;
    }
    /// The loops step together, on the beats of the game clock, so that a window that waits between the frames
    /// which change something wakes once for all of them. Counts up from the clock's start; 0 while the loops step
    /// every frame. A slower loop's beats fall on those of the loops when its rate divides theirs.
    int64_t LoopBeat(double own = 0) const;
    /// In how many real seconds the next beat comes; 0 when the loops step every frame, negative while the game
    /// clock stands still.
    double NextBeatIn(double own = 0) const;
    /// In how many real seconds what moves next changes what is drawn, as the movers told after this frame's step:
    /// 0 in the next frame, negative when nothing moves by itself.
    double NextChangeIn() const;

    /// For effects, which must not draw on the game's own random numbers.
    uint64_t NextSeed() { return ++_seed; }

    /// A clip has reached a `<Sound>`. What the name means, and whether it is heard, is up to the game.
    Event<const std::string&> SoundRequested;
    /// Lets the game reject the name of a `<Sound>` as soon as a template uses it.
    Event<const std::string&, bool&> SoundChecked;

private:
    template <class Ptr>
    struct Entry {
        Markup Source;
        Ptr Value;
        bool IsBeingRead = false;
    };

    /// A mover in the list, and whether it rested when the count of resting changes last stood at `RestSeen`.
    struct Listed {
        Ref<IMover> Mover;
        uint64_t RestSeen = UINT64_MAX;
        bool Rests = false;
    };

    void StepMovers();
    /// Asks the mover only once the count has moved: most frames, nothing begins or ends resting.
    static bool Rests(Listed& listed);

    Inject<Resources> _resources;
    Inject<World> _world;
    std::map<std::string, Entry<ClipPtr>, std::less<>> _clips;
    std::map<std::string, Entry<MachinePtr>, std::less<>> _machines;
    std::vector<Listed> _movers;
    /// The list that this frame's step walks, while `_movers` fills again.
    std::vector<Listed> _stepping;
    uint64_t _seed = 0;
    double _loopSteps = 0;
    double _nextChangeIn = -1;
    /// Whether a mover was woken by another than itself since the movers last stepped.
    bool _isWoken = false;
    const IMover* _stepped = nullptr;
};
