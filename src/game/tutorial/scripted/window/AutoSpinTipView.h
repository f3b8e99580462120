#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "ui/views/UIView.h"

struct AutoSpinTipViewData {
    bool Disabled = true;

    bool operator==(const AutoSpinTipViewData&) const = default;
};

/// The tip in the spinner window that the reels can spin by themselves. It opens once each time it is shown.
class AutoSpinTipView final : public UIView<AutoSpinTipViewData> {
public:
    static constexpr const char* EventButtonPressed = "HIDE TIP";
    static constexpr const char* OpenNormal = "OpenNormal";

    void SetState(const AutoSpinTipViewData& state) override;

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<Button> _button;
    Child<Animator> _animator;
    bool _visible = false;
};
