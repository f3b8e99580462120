/*
 * Reads a state machine from markup, optionally on top of a base. The base is copied, then each
 * State replaces the one of its name or is added, and each Go outside a state becomes a transition
 * from any state. Transitions name their targets, so they may lead to states written further down;
 * the targets are checked once everything has been read.
 */
#include "engine/animation/StateMachine.h"

#include "engine/base/Format.h"
#include "engine/base/Markup.h"

#include <algorithm>

namespace {

// Conditions compare whole numbers: "open" stands for open != 0, "!open" for open = 0, and
// "count>2" is how to ask for at least 3.
StateMachine::Condition ReadCondition(std::string_view text, const Markup& markup) {
    using Condition = StateMachine::Condition;
    if (text.starts_with('!'))
        return {std::string(text.substr(1)), Condition::Equal, 0};

    constexpr std::pair<std::string_view, Condition::Comparison> Signs[] = {
        {"!=", Condition::NotEqual}, {"=", Condition::Equal}, {">", Condition::Greater}, {"<", Condition::Less}};
    const size_t nameEnd = text.find_first_of("!=<>");
    if (nameEnd == std::string_view::npos)
        return {std::string(text), Condition::NotEqual, 0};
    const std::string_view rest = text.substr(nameEnd);
    // The name must not be empty, so "=3" fails, as does a sign without a number behind it.
    for (const auto& [sign, comparison] : Signs)
        if (int value = 0; nameEnd > 0 && rest.starts_with(sign) && Markup::Convert(rest.substr(sign.size()), value))
            return {std::string(text.substr(0, nameEnd)), comparison, value};
    markup.Fail(Format("\"{}\" is not a condition", text));
}

StateMachine::Transition ReadTransition(const Markup& markup) {
    StateMachine::Transition transition{markup.Require("to"),     markup.Get("trigger"),    {},
                                        markup.Get("after", 0.f), markup.Get("blend", 0.f), markup.Where};
    for (const std::string& condition : markup.Get<std::vector<std::string>>("when"))
        transition.Conditions.push_back(ReadCondition(condition, markup));
    // Has to follow all the reads above, as it objects to attributes that none of them has asked
    // for.
    markup.RejectUnread();
    return transition;
}

void ReadState(StateMachine& machine, const Markup& markup, Animations& library) {
    const std::string& name = markup.Require("name");
    // A trigger on the state itself is short for a transition to it from any state. It joins those
    // inherited from the base.
    if (const std::string* trigger = markup.Find("trigger"))
        machine.FromAnyState.push_back(
            {.To = name, .Trigger = *trigger, .Blend = markup.Get("blend", 0.f), .Where = markup.Where});

    StateMachine::State state;
    for (const Markup& child : markup.Children)
        if (child.Tag == "Go")
            state.Transitions.push_back(ReadTransition(child));
    // Stands behind the state's own Go transitions in the list.
    if (const std::string* next = markup.Find("next"))
        state.Transitions.push_back({.To = *next, .After = 1, .Where = markup.Where});
    state.Plays = markup.Get("clip");
    state.Clip = AnimationClip::Read(markup, library);

    // The pointer's distance from the start of the list is the index. The new state takes over
    // that place as a whole, so transitions that the old one had are lost, while those that lead
    // to the name now reach the new one. The same happens if one markup names a state twice.
    if (const StateMachine::State* inherited = machine.Find(name))
        machine.States[inherited - machine.States.data()] = std::move(state);
    else
        machine.States.push_back(std::move(state));
}

// The pointers lead into the machine's own lists, and hold only until those change. Transitions
// from any state come first.
std::vector<const StateMachine::Transition*> AllTransitions(const StateMachine& machine) {
    std::vector<const StateMachine::Transition*> all;
    for (const auto& transition : machine.FromAnyState)
        all.push_back(&transition);
    for (const auto& state : machine.States)
        for (const auto& transition : state.Transitions)
            all.push_back(&transition);
    return all;
}

} // namespace

bool StateMachine::Condition::HoldsFor(int actual) const {
    switch (Is) {
    case Equal: return actual == Value;
    case NotEqual: return actual != Value;
    case Greater: return actual > Value;
    case Less: return actual < Value;
    }
    // A comparison outside the named ones holds for nothing.
    return false;
}

const StateMachine::State* StateMachine::Find(std::string_view name) const {
    // A state goes by the name of its clip, so each state in the list must have one.
    const auto found = std::ranges::find_if(States, [name](const State& state) { return state.Clip->Name == name; });
    return found == States.end() ? nullptr : &*found;
}

bool StateMachine::Uses(std::string_view parameter) const {
    return std::ranges::any_of(AllTransitions(*this), [parameter](const Transition* transition) {
        // A parameter may serve as a trigger or in a condition, and either counts.
        return transition->Trigger == parameter ||
               std::ranges::count(transition->Conditions, parameter, &Condition::Parameter) > 0;
    });
}

MachinePtr StateMachine::Read(const Markup& markup, const StateMachine* base, Animations& library) {
    // Works on a copy, so the base stays as it is for others that build on it.
    auto machine = std::make_shared<StateMachine>(base ? *base : StateMachine());
    for (const Markup& child : markup.Children) {
        if (child.Tag == "State")
            ReadState(*machine, child, library);
        else if (child.Tag == "Go")
            machine->FromAnyState.push_back(ReadTransition(child));
        else
            child.Fail("does not belong in a state machine");
    }
    // Inherited states count, so markup with a base may add none of its own.
    if (machine->States.empty())
        markup.Fail("has no states");
    // Inherited transitions are checked too, and each error gives the place where its transition
    // was written, which may be in the base.
    for (const Transition* transition : AllTransitions(*machine))
        if (!machine->Find(transition->To))
            Fail("{}: there is no state \"{}\"", transition->Where, transition->To);
    return machine;
}
