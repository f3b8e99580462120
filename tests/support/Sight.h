#pragma once

#include "tests/support/ScenarioLine.h"

#include <string>
#include <vector>

class Label;
class SceneObject;
class TestRig;

/// What a player could see and reach. A target is the id or path of an object or, when quoted, a label's whole text.
class Sight {
public:
    using Target = ScenarioLine::Argument;

    explicit Sight(const TestRig& rig) : _rig(rig) {}

    /// The text without its tags, and with single spaces for line breaks.
    static std::string Reading(const Label& label);

    /// Back to front. A label behind another window counts too.
    std::vector<Label*> VisibleLabels() const;
    /// The active objects that a target can mean, even out of view, the last in the scenes first.
    std::vector<SceneObject*> Matches(const Target& target) const;
    /// Those of them that show something.
    std::vector<SceneObject*> VisibleMatches(const Target& target) const;
    bool Sees(const Target& target) const { return !VisibleMatches(target).empty(); }

    /// Why a tap on the middle of the object would not work it; empty if it would.
    std::string WhyUntappable(SceneObject& object) const;
    /// Throws if a visible label overflows its box or shows a text key.
    void CheckLabels() const;

private:
    const TestRig& _rig;
};
