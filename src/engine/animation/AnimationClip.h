#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/base/Markup.h"

#include <memory>
#include <string>
#include <vector>

class Animations;

/// Curves and events over a stretch of time. README.md in this folder describes how they are written.
struct AnimationClip {
    struct Track {
        std::string Path;
        AnimatedProperty Property;
        AnimationCurve Curve;
        /// In a track of sprites, the curve picks one of these.
        std::vector<std::string> SpriteNames;
        Markup::Place Where;
    };

    struct Cue {
        float Time;
        std::string Name;
        bool IsSound;
        Markup::Place Where;
    };

    std::string Name;
    float Length = 0;
    bool Loop = false;
    /// A loop that is small on the screen may step less often than the loops do (`Animations::LoopSteps`): at most
    /// this many times a second. 0 keeps the loops' own rate.
    float Steps = 0;
    std::vector<Track> Tracks;
    /// In order of time.
    std::vector<Cue> Cues;

    /// Reads a `<Clip>`, or the clip of a `<State>`.
    static std::shared_ptr<const AnimationClip> Read(const Markup& markup, Animations& library);
};

using ClipPtr = std::shared_ptr<const AnimationClip>;
