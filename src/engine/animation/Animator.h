#pragma once

#include "engine/animation/ClipPlayback.h"

#include <optional>

struct AnimatorStateInfo {
    std::string Name;
    /// Of one play, in seconds, at a speed of 1.
    float Length = 0;
    /// 1 at the end of the first play; it keeps growing. A state without length is always at 1.
    float NormalizedTime = 0;

    bool IsName(std::string_view name) const { return Name == name; }
};

/// Follows a state machine: the library's `machine`, with the `<State>`s inside its `<Add>` laid over it.
///
/// Parameters need no declaration, and take effect in the frame's animation step. Deactivating the object clears them
/// and returns to the default state; disabling only the component pauses it.
class Animator : public ClipPlayback {
public:
    /// A trigger stays set until a transition uses it up.
    void SetTrigger(std::string_view name) { SetInteger(name, 1); }
    void ResetTrigger(std::string_view name) { SetInteger(name, 0); }
    void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const { return _machine && _machine->Uses(name); }

    AnimatorStateInfo CurrentState() const;
    bool IsInState(std::string_view name) const { return _state && _state->Clip->Name == name; }
    bool HasState(std::string_view name) const { return _machine && _machine->Find(name); }
    /// This and `Play` throw if there is no such state.
    float ClipLength(std::string_view state) const { return Require(state).Clip->Length; }
    /// The length of the state of that name or else of the first that plays the library's clip of that name, at a
    /// speed of 1; none if there is neither.
    std::optional<float> FindClipLength(std::string_view clip) const;
    /// Enters a state at once.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Clears the parameters and returns to the default state, without reporting an exit.
    void Rewind();
    /// Follows another machine of the library, from its default state.
    void SetMachine(std::string_view name);

    /// The default state's entry is reported in the first animation step, so that listeners can be in time for it.
    Event<const AnimatorStateInfo&> StateEntered;
    Event<const AnimatorStateInfo&> StateExited;

    /// Calls `handler`, a method of `owner` or a lambda, whenever the animator leaves the state of that name.
    template <class T, class Handler>
    ListenerId OnStateExited(std::string state, T* owner, Handler handler) {
        return StateExited.Add(owner, [state = std::move(state), owner,
                                       handler = std::move(handler)](const AnimatorStateInfo& left) mutable {
            if (left.Name == state)
                CallHandler(owner, handler);
        });
    }
    /// The same for entering it.
    template <class T, class Handler>
    ListenerId OnStateEntered(std::string state, T* owner, Handler handler) {
        return StateEntered.Add(owner, [state = std::move(state), owner,
                                        handler = std::move(handler)](const AnimatorStateInfo& entered) mutable {
            if (entered.Name == state)
                CallHandler(owner, handler);
        });
    }

    /// Makes deactivating the object a mere pause too. In a template: `keep-state`.
    bool KeepStateOnDisable = false;

protected:
    void Configure(const Markup& markup) override;
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    bool Step(float seconds) override;
    /// As its clip's, unless a transition waits only for its time: that is looked for in every frame.
    double NextChangeIn() const override;
    void CatchUp() override;

private:
    using State = StateMachine::State;
    using Transition = StateMachine::Transition;

    const State& Require(std::string_view name) const;
    float NormalizedTime() const;
    float SecondsAsleep() const;
    bool ConditionsHold(const Transition& transition) const;
    /// The first transition that is due or, with `evenIfEarly`, that only waits for its time.
    const Transition* FindTransition(bool evenIfEarly) const;
    void Enter(const State& state, float normalizedTime, float blend);

    MachinePtr _machine;
    const State* _state = nullptr;
    std::vector<std::pair<std::string, int>> _parameters;
    /// An idle animator gets no steps; its time is worked out from this when somebody asks.
    std::optional<double> _asleepSince;
    bool _isEntryReported = false;
    int _changes = 0;
};
