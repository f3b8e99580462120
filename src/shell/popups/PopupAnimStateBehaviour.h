#pragma once

#include "engine/scene/Component.h"

#include <functional>

/// Tells when the animator on its object leaves a state: `state="Close"`.
class PopupAnimStateBehaviour final : public Component {
public:
    std::function<void()> OnAnimationDone;

private:
    void Configure(const Markup& markup) override;
};
