/*
 * Plays the clip of one state at a time and changes state by parameters and time. Step reports an
 * entry still owed, moves the clip on, then takes at most one transition, through the same Enter
 * that Play uses. Once the clip is over and no transition waits for its time, Step asks for no
 * more steps, and the time slept is made up later by CatchUp. Listeners may redirect the animator
 * in the middle of a call, so Enter and Rewind raise _changes, and a caller that finds it altered
 * drops its own plans.
 */
#include "engine/animation/Animator.h"

#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

REGISTER_COMPONENT(Animator);

void Animator::Configure(const Markup& markup) {
    ClipPlayback::Configure(markup);
    markup.Read("keep-state", KeepStateOnDisable);
    const bool hasOwnStates = markup.Tag == "Add" && !markup.Children.empty();
    // A template with states of its own may do without a machine; if it names one, that becomes
    // the base its states are laid over. Without states of its own, the machine is required.
    if (!hasOwnStates || markup.Has("machine"))
        _machine = _animations->Machine(markup.Require("machine"), &markup);
    if (hasOwnStates)
        _machine = StateMachine::Read(markup, _machine.get(), *_animations);
}

void Animator::OnCreated() {
    if (!_machine)
        return;
    for (const State& state : _machine->States)
        Check(*state.Clip);
    // Points into the machine, so it holds only as long as _machine does; SetMachine therefore
    // rewinds as soon as it has replaced that. A machine needs at least one state.
    _state = &_machine->States.front();
}

void Animator::OnEnable() {
    // After a mere pause the clip is still there and goes on; after a rewind it is null, and the
    // default state's clip begins.
    if (_state && !CurrentClip())
        Begin(_state->Clip);
    Wake();
}

void Animator::OnDisable() {
    // Settles the time slept up to now, as the time spent disabled must not count.
    CatchUp();
    if (!Object().IsActiveInHierarchy() && !KeepStateOnDisable)
        Rewind();
}

void Animator::Rewind() {
    ++_changes;
    _parameters.clear();
    _asleepSince.reset();
    _isEntryReported = false;
    _state = _machine ? &_machine->States.front() : nullptr;
    // While inactive it begins no clip, which puts the pose back; OnEnable starts the default
    // state later.
    Begin(_state && IsActiveAndEnabled() ? _state->Clip : nullptr);
}

void Animator::SetMachine(std::string_view name) {
    MachinePtr machine = _animations->Machine(name);
    if (machine == _machine)
        return;
    // All clips are checked before anything changes, so a machine that does not fit throws and
    // leaves the old one running.
    for (const State& state : machine->States)
        Check(*state.Clip);
    _machine = std::move(machine);
    Rewind();
}

void Animator::SetInteger(std::string_view name, int value) {
    if (GetInteger(name) == value)
        return;
    // Zero is stored as absence, which is what GetInteger reports for an unknown name; setting 0
    // thus just removes the entry.
    std::erase_if(_parameters, [name](const auto& parameter) { return parameter.first == name; });
    if (value != 0)
        _parameters.emplace_back(name, value);
    Wake();
}

int Animator::GetInteger(std::string_view name) const {
    for (const auto& [known, value] : _parameters)
        if (known == name)
            return value;
    return 0;
}

const StateMachine::State& Animator::Require(std::string_view name) const {
    const State* state = _machine ? _machine->Find(name) : nullptr;
    if (!state)
        Fail("{}: the Animator has no state \"{}\"", Object().Source() ? Object().Source()->Where : Object().Path(),
             name);
    return *state;
}

std::optional<float> Animator::FindClipLength(std::string_view clip) const {
    if (!_machine)
        return std::nullopt;
    if (const State* state = _machine->Find(clip))
        return state->Clip->Length;
    const auto plays = std::ranges::find(_machine->States, clip, &State::Plays);
    return plays == _machine->States.end() ? std::nullopt : std::optional(plays->Clip->Length);
}

float Animator::SecondsAsleep() const {
    return _asleepSince ? static_cast<float>(Time::Now() - *_asleepSince) : 0;
}

void Animator::CatchUp() {
    Skip(SecondsAsleep());
    _asleepSince.reset();
}

float Animator::NormalizedTime() const {
    const float length = _state->Clip->Length;
    // The time slept counts as played: a clip of 2 s that ended and has slept for 1 s at a speed
    // of 1 stands at 1.5.
    return length > 0 ? static_cast<float>((ClipTime() + SecondsAsleep() * Speed()) / length) : 1;
}

AnimatorStateInfo Animator::CurrentState() const {
    return _state ? AnimatorStateInfo{_state->Clip->Name, _state->Clip->Length, NormalizedTime()} : AnimatorStateInfo();
}

void Animator::Play(std::string_view state, float normalizedTime) {
    Enter(Require(state), normalizedTime, 0);
}

void Animator::Enter(const State& state, float normalizedTime, float blend) {
    // Any listener may send the animator elsewhere, and then has the last word.
    const int change = ++_changes;
    // An exit is reported only for a state whose entry was. The flag falls before the event, so a
    // listener that enters another state does not report the same exit again.
    if (std::exchange(_isEntryReported, false))
        StateExited.Invoke(CurrentState());
    if (change != _changes)
        return;
    _state = &state;
    _asleepSince.reset();
    Begin(state.Clip, normalizedTime * state.Clip->Length, blend);
    // Begin writes the first pose, which can activate parts whose hooks send the animator
    // elsewhere.
    if (change != _changes)
        return;
    _isEntryReported = true;
    StateEntered.Invoke(CurrentState());
}

bool Animator::ConditionsHold(const Transition& transition) const {
    if (!transition.Trigger.empty() && !GetBool(transition.Trigger))
        return false;
    return std::ranges::all_of(transition.Conditions, [this](const StateMachine::Condition& condition) {
        return condition.HoldsFor(GetInteger(condition.Parameter));
    });
}

const StateMachine::Transition* Animator::FindTransition(bool evenIfEarly) const {
    const auto applies = [&](const Transition& transition) {
        return (evenIfEarly || NormalizedTime() >= transition.After) && ConditionsHold(transition);
    };
    // Only a trigger leads from any state into the current one; a flag would restart it in every frame.
    for (const Transition& transition : _machine->FromAnyState)
        if (applies(transition) && !(transition.Trigger.empty() && IsInState(transition.To)))
            return &transition;
    // Transitions from any state go first, then the state's own; within each, the first that
    // applies wins.
    const auto found = std::ranges::find_if(_state->Transitions, applies);
    return found == _state->Transitions.end() ? nullptr : &*found;
}

double Animator::NextChangeIn() const {
    if (!_state || !_isEntryReported || FindTransition(true))
        return 0;
    return ClipPlayback::NextChangeIn();
}

bool Animator::Step(float seconds) {
    if (!IsActiveAndEnabled() || !_state)
        return false;
    const int change = _changes;
    const bool isFirstStep = !std::exchange(_isEntryReported, true);
    if (isFirstStep)
        StateEntered.Invoke(CurrentState());
    // The time slept already reaches up to now, so adding this frame's seconds as well would count
    // them twice.
    if (change == _changes)
        _asleepSince ? CatchUp() : void(Advance(seconds));
    if (change != _changes || !IsActiveAndEnabled())
        return true;

    if (const Transition* transition = FindTransition(false)) {
        // Held because the transition and the target state live in the machine, which a listener
        // may replace during Enter.
        const MachinePtr machine = _machine;
        // Used up before the events, so that a listener can set the same trigger again and have it
        // last.
        ResetTrigger(transition->Trigger);
        // Nothing has been seen yet in the first step, so there is nothing to blend from.
        Enter(*machine->Find(transition->To), 0, isFirstStep ? 0 : transition->Blend);
        return true;
    }
    // At a speed of 0 no time passes, so it sleeps even in mid-clip until something wakes it, such
    // as SetSpeed or a changed parameter.
    if (Speed() > 0 && (IsMoving() || FindTransition(true)))
        return true;
    if (!IsMoving())
        _asleepSince = Time::Now();
    return false;
}
