#pragma once

#include "engine/async/Async.h"
#include "engine/base/Enum.h"
#include "engine/scene/Child.h"
#include "ui/views/UIView.h"

#include <functional>

class Animator;
class Image;
class WheelAnimation;

/// Where a turn of a prize wheel stands. The view reports Spinning, Done, Show and Finish; the controller sets the
/// others, and feeds the reported ones back.
NAMED_ENUM(WheelSpinState, Idle = 0, Ready = 1, Spinning = 2, Done = 3, Show = 4, Collect = 5, Finish = 6);

struct WheelVisualViewData {
    /// Of the winning sector, in degrees.
    float WheelAngle = 0;
    WheelSpinState WheelState = WheelSpinState::Idle;
    /// The golden look, in place of the plain one.
    bool GoldenSpin = false;

    bool operator==(const WheelVisualViewData&) const = default;
};

/// The data of "WHEEL STATE UPDATE".
struct WheelSpinEventData {
    WheelSpinState WheelState = WheelSpinState::Idle;

    bool operator==(const WheelSpinEventData&) const = default;
};

/// Lets an animator report that it has left some of its states. `states="DailySpinShow Collect"` names them.
class AnimatorStateExitReporter : public Component {
protected:
    void Configure(const Markup& markup) override;
    void OnCreated() override;
    virtual void Exited(const std::string& state) = 0;

private:
    void OnStateExited(const struct AnimatorStateInfo& state);

    Child<Animator> _animator;
    std::vector<std::string> _states;
};

/// On a prize wheel's animator: leaving "DailySpinShow" reports Show, leaving any other of its states Finish.
class WheelAnimationState final : public AnimatorStateExitReporter {
public:
    std::function<void(WheelSpinState)> OnAnimationDone;

private:
    void Exited(const std::string& state) override;
};

/// The picture of a prize wheel, plain or golden, and its turn. A state of Ready starts the turn onto the angle.
/// `duration`, `delay` and `cycles` shape the turn.
class WheelVisualView final : public UIView<WheelVisualViewData> {
public:
    static constexpr const char* WheelStateUpdate = "WHEEL STATE UPDATE";

private:
    void Configure(const Markup& markup) override;
    void OnEnable() override;
    void OnDisable() override;
    void Render() override;
    Async<> LoadPictures(bool golden);
    void Report(WheelSpinState state);

    Child<Image> _wheelImage{"WheelImage"};
    Child<Image> _wheelContainer{"Container"};
    Child<Image> _wheelMiddle{"Middle"};
    Child<Image> _wheelRoad{"Road"};
    Child<WheelAnimation> _wheelAnimation;
    OptionalChild<Animator> _animator{"../WheelAnimator"};
    float _duration = 10;
    float _delay = 0.3f;
    int _cycles = 2;
    std::optional<bool> _shownLook;
    Async<> _loading;
};
