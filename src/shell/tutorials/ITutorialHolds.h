#pragma once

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
