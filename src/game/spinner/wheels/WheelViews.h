#pragma once

#include "engine/base/Math.h"
#include "game/spinner/wheels/WheelVisualView.h"
#include "ui/views/UIGroupView.h"

class Image;
class Label;

// The small views around a prize wheel: its sector labels, the reward label, the confetti and the hint.

struct WheelSectorViewData {
    std::string Reward;
    /// Only then do the colours below replace the label's own.
    bool ChangeColor = false;
    Color BaseColor;
    Color OutlineColor;

    bool operator==(const WheelSectorViewData&) const = default;

    /// All four channels alike.
    static bool ColorsEqual(Color first, Color second) { return first == second; }
};

/// One sector: its wedge of the wheel, and its label.
class WheelSectorView : public UIView<WheelSectorViewData> {
    void Render() override;

    Child<Label> _reward{"Reward"};
};

/// Lays its sectors around the wheel, the first under the pointer and the others clockwise, each on a wedge of its
/// share. `colors` gives the wedges' colours in turn.
class WheelSectorGroup : public UIGroupView<WheelSectorViewData> {
public:
    void SetState(const std::vector<WheelSectorViewData>& viewDatas) override;

private:
    void Configure(const Markup& markup) override;

    std::vector<Color> _colors;
};

/// The attribute `colors`: the colours of the wedges, in turn.
std::vector<Color> ReadWheelColors(const Markup& markup);

/// Places the views of a wheel's sectors: `count` of them, each turned to its share, with its wedge (an image named
/// "Wedge") filled to that share and coloured in turn, and its border ("Spoke") on the wedge's edge.
void LayOutWheelSectors(const std::vector<Ref<UIViewBase>>& sectors, size_t count, const std::vector<Color>& colors);

struct WheelRewardViewData {
    std::string Reward;
    WheelSpinState WheelState = WheelSpinState::Idle;

    bool operator==(const WheelRewardViewData&) const = default;
};

/// The prize that the wheel has stopped on. It pops up when the wheel is done, and goes when it is collected.
class WheelRewardView : public UIView<WheelRewardViewData> {
    void Render() override;

    Child<Label> _reward{"Reward"};
    Child<Animator> _animator{"../WheelAnimator"};
    WheelSpinState _lastState = WheelSpinState::Idle;
};

struct WheelConfettiViewData {
    bool Play = false;
    bool IsSet = true;

    bool operator==(const WheelConfettiViewData&) const = default;
};

class WheelConfettiView : public UIView<WheelConfettiViewData> {
    void Render() override;

    Child<Animator> _animator;
};

struct WheelOfFortuneHintViewData {
    bool Disabled = false;

    bool operator==(const WheelOfFortuneHintViewData&) const = default;
};

/// Draws nothing itself: it is shown and hidden by its state.
class WheelOfFortuneHint : public UIView<WheelOfFortuneHintViewData> {
    void Render() override {}
};
