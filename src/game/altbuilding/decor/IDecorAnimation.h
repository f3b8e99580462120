#pragma once

#include "assets/records/DecorData.h"
#include "engine/animation/AnimationClip.h"
#include "game/altbuilding/config/AnimatorParams.h"

class AnimationPlayer;
struct AltTaskConfig;

/// Names the clip of a room's slot, or the trigger of a figure.
struct DecorAnimationAddress {
    /// How the clip's name ends.
    std::string Type;
    ::DecorAddress DecorAddress;
    StringHash Slot;
    std::string Trigger;
    ::AnimatorParams AnimatorParams = ::AnimatorParams::None;

    /// The type is the task's: "build", "clean" or "customize".
    static DecorAnimationAddress FromTaskConfig(const AltTaskConfig& task, const ::DecorAddress& address);
    static DecorAnimationAddress CustomAnimation(std::string type, const ::DecorAddress& address) {
        return {std::move(type), address, address.Slot};
    }
    static DecorAnimationAddress FromTrigger(std::string type, const ::DecorAddress& address, std::string trigger,
                                             ::AnimatorParams flags) {
        return {std::move(type), address, {}, std::move(trigger), flags};
    }
};

/// A view of a room whose slots have clips.
class IDecorAnimation {
public:
    virtual ~IDecorAnimation() = default;

    /// The clip to play; null if the slot has none of that type.
    ClipPtr CanPlayAnimation(const DecorAnimationAddress& address) const;
    /// The slot's idle clip follows, if it has one.
    void PlayAnimation(const DecorAnimationAddress& address, const AnimationClip& clip) const;

private:
    virtual AnimationPlayer* GetViewAnimation(const StringHash& slot) const = 0;
};
