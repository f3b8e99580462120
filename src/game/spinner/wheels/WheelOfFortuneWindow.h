/*
 * Ties the parts of the wheel's window to named scene objects and gives them their state.
 */
#pragma once

#include "game/spinner/wheels/WheelViewComponent.h"
#include "ui/windows/WiredWindow.h"

/// The wheel of fortune: a prize wheel whose sectors multiply purchases.
class WheelOfFortuneWindow final : public WiredWindow<class WheelOfFortuneController, WheelViewComponentData> {
    // Takes the whole state at once. A part added below also needs its line in SetState, or it
    // keeps its default state.
    void SetState(const ViewData& state) override;

    Child<WheelVisualView> _wheel{"Wheel"};
    Child<WheelSectorGroup> _sectors{"Sectors"};
    Child<WheelRewardView> _reward{"Reward"};
    Child<WheelConfettiView> _confetti{"Confetti"};
    Child<WheelOfFortuneHint> _hint{"Hint"};
    Child<SimpleUiText> _lockedButtonHint{"LockedHint"};
    Child<SimpleUiText> _consumedHintTimer{"ConsumedHint"};
    Child<SimpleUiButton> _spin{"Spin"};
    Child<SimpleUiButton> _collect{"Collect"};
    Child<SimpleUiButton> _buy{"Buy"};
};
