#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/anim/AnimationSignals.h"

/// Reports when the animator beside it leaves a state:
/// `<Add type="CharacterAnimationState" state="Change" has-second-animation="true" trigger=""/>`.
class CharacterAnimationState final : public Component {
public:
    Event<const AnimatorAnimationInfo&> OnAnimationDone;

private:
    void Configure(const Markup& markup) override;
    void OnCreated() override;
    AnimationStatus Status() const;

    std::string _state;
    std::string _trigger;
    bool _hasSecondAnimation = false;
};
