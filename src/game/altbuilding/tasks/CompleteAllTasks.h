/*
 * Describes an offer with two price buttons and two banner texts, of which one shows at a time,
 * depending on the second button.
 */
#pragma once

#include "ui/widgets/ButtonViews.h"

struct CompleteAllTasksViewData {
    PriceButtonWithTextViewData ButtonDataA;
    PriceButtonWithTextViewData ButtonDataB;
    bool Disabled = false;

    bool operator==(const CompleteAllTasksViewData&) const = default;
};

/// The offer to complete several tasks at once, at one price or two.
class CompleteAllTasks final : public UIView<CompleteAllTasksViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    // SetState has already handed everything to the children, so there is nothing left to draw.
    void Render() override {}

    Child<PriceButtonWithText> _buttonA{"ButtonA"};
    Child<PriceButtonWithText> _buttonB{"ButtonB"};
    Child<SceneObject> _bannerTextNarrow{"BannerTextNarrow"};
    Child<SceneObject> _bannerTextWide{"BannerTextWide"};
};
