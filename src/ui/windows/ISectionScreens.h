#pragma once

#include "ui/windows/UiBlueprintType.h"

class SceneObject;

/// The row of sections that the player swipes between, as the window manager uses it; the shell keeps it.
class ISectionScreens {
public:
    virtual ~ISectionScreens() = default;
    virtual UiBlueprintType ScreenAtIndex(int index) const = 0;
    /// Takes in the sections of a window that was just made under `root`.
    virtual void OnWindowMade(SceneObject& root) = 0;
};

/// A feature that acts when the player is taken from one section to another.
class ISectionVisitor {
public:
    virtual ~ISectionVisitor() = default;
    /// Before the move to another section, unless the header asked for it.
    virtual void BeforeGoingTo(int index) {}
    /// Once the move to `screen` has been logged.
    virtual void Arrived(UiBlueprintType screen) {}
};

/// The tutorial, as far as the window manager has to ask it.
class IWindowTutorial {
public:
    virtual ~IWindowTutorial() = default;
    /// The back key does nothing while this holds.
    virtual bool HoldsBackKey() const = 0;
    virtual void OnSectionChosen(int index) = 0;
};
