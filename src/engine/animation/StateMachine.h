#pragma once

#include "engine/animation/AnimationClip.h"

#include <string_view>

/// The states and transitions that an `Animator` follows. README.md in this folder describes how they are written.
struct StateMachine {
    struct Condition {
        enum Comparison { Equal, NotEqual, Greater, Less };

        std::string Parameter;
        Comparison Is;
        int Value;

        bool HoldsFor(int actual) const;
    };

    struct Transition {
        std::string To;
        std::string Trigger;
        std::vector<Condition> Conditions;
        /// A normalised time.
        float After = 0;
        float Blend = 0;
        Markup::Place Where;
    };

    struct State {
        /// Named after the state.
        ClipPtr Clip;
        /// The clip of the library that it plays, if it names one.
        std::string Plays;
        std::vector<Transition> Transitions;
    };

    /// The first is the default.
    std::vector<State> States;
    std::vector<Transition> FromAnyState;

    const State* Find(std::string_view name) const;
    /// Whether any transition looks at the trigger, flag or number.
    bool Uses(std::string_view parameter) const;

    /// Reads the states and transitions in `markup` over those of `base`, which may be null.
    static std::shared_ptr<const StateMachine> Read(const Markup& markup, const StateMachine* base,
                                                    Animations& library);
};

using MachinePtr = std::shared_ptr<const StateMachine>;
