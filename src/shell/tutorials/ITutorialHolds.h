#pragma once

#include <string>
#include <string_view>

/// The tutorial that leads a new player, as the shell asks it: whether one of its steps holds the screen.
class IScreenTutorial {
public:
    virtual ~IScreenTutorial() = default;
    /// A step points at one section, so the sections do not scroll and the bars take no taps.
    virtual bool IsInputBlocked() const = 0;
};

/// The scripted tutorial, as the popups ask it.
class IScriptedTutorial {
public:
    virtual ~IScriptedTutorial() = default;
    /// A script plays; true until the login.
    virtual bool IsPlaying() const = 0;
};

/// The conditional steps of the tutorial, as the features below it ask them.
class IConditionalTutorial {
public:
    virtual ~IConditionalTutorial() = default;
    /// The running conditional step lists that custom input.
    virtual bool HasConditionalInput(std::string_view custom) const = 0;
    /// Completes the step if it is the current one.
    virtual bool TryCompleteConditionalStep(std::string step) = 0;
};
