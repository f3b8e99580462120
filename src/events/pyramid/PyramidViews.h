#pragma once

#include "economy/records/SpinResult.h"
#include "economy/signals/SpinSignals.h"
#include "engine/async/Async.h"
#include "engine/scene/Child.h"
#include "shell/animations/AllScreenAnimationViews.h"
#include "ui/views/UIView.h"

#include <array>
#include <string>
#include <vector>

class Image;
class Label;

/// The picture of a pyramid symbol on a reel, in the help or on the win's burst.
std::string PyramidSymbolSprite(SpinResultType type);

/// The mission's prize box on the machine's screen.
struct PyramidPrizeButtonViewData {
    bool Disabled = false;
    int MissionId = 0;
    /// Plays the box's arrival, for a new mission.
    bool Switch = false;
    std::string MissionText;

    bool operator==(const PyramidPrizeButtonViewData&) const = default;
};

/// Its button sends "PRIZE PRESSED"; the arrival ends in "PRIZE ANIM DONE". Each mission has a box of its own size.
///
///     image "Box", label "MissionText"
class PyramidPrizeButtonView final : public UIView<PyramidPrizeButtonViewData> {
public:
    static constexpr const char* EventPressed = "PRIZE PRESSED";
    static constexpr const char* EventShown = "PRIZE ANIM DONE";
    /// The box's scale by mission, from the first.
    static constexpr std::array<float, 8> Scales{.8f, .85f, .9f, .95f, 1.f, 1.05f, 1.1f, 1.15f};

private:
    void OnCreated() override;
    void Render() override;
    Async<> Arrive();

    Child<Image> _box{"Box"};
    Child<Label> _text{"MissionText"};
    Async<> _arrival;
};

struct PyramidMissionProgressViewData {
    bool Disabled = false;
    float Percent = 0;
    bool IsSet = false;

    bool operator==(const PyramidMissionProgressViewData&) const = default;
};

/// The mission's bar: it fills toward a higher share in at most that many seconds, drops to empty for a new mission,
/// and sends "PROGRESS DONE" when it has filled, 2.5 seconds after it is full.
///
///     image "Fill" (filled), object "Indicator", label "Value"
class PyramidMissionProgressView final : public UIView<PyramidMissionProgressViewData> {
public:
    static constexpr const char* EventDone = "PROGRESS DONE";
    static constexpr double FullPause = 2.5;

private:
    void Render() override;
    void Show(float value);
    Async<> Fill(float target);

    Child<Image> _fill{"Fill"};
    Child<Label> _value{"Value"};
    bool _set = false;
    float _shown = 0;
    Async<> _filling;
};

/// The three reels of the pyramid machine.
struct PyramidReelsViewData {
    ReelSpinState State = ReelSpinState::Idle;
    SpinResult Result;
    /// Changes with every spin, so that two equal results both turn the reels.
    int Spin = 0;

    bool operator==(const PyramidReelsViewData&) const = default;
};

/// The reels tumble through the symbols and stop from left to right; they send "REEL STATE UPDATE" with Spinning as
/// they start and Idle once the last has stopped.
///
///     images "Reel0", "Reel1", "Reel2"
class PyramidReelsView final : public UIView<PyramidReelsViewData> {
public:
    static constexpr const char* EventReelState = "REEL STATE UPDATE";
    static constexpr double FirstStop = .7, NextStop = .35, SymbolSeconds = .07;

private:
    void OnCreated() override;
    void Render() override;
    Async<> Turn(PyramidReelsViewData spin);

    std::array<Child<Image>, 3> _reels{Child<Image>("Reel0"), Child<Image>("Reel1"), Child<Image>("Reel2")};
    int _turned = -1;
    Async<> _turning;
};

/// The bonus wheel of eight sectors: it turns to `WheelAngle` degrees and reports its states with
/// "WHEEL STATE UPDATE".
struct PyramidWheelViewData {
    bool Disabled = true;
    float WheelAngle = 0;
    /// Idle, Ready (turn now), Spinning, Done.
    int WheelState = 0;
    std::vector<std::string> Sectors;

    bool operator==(const PyramidWheelViewData&) const = default;
};

///     object "Disc" with labels "Sector0" to "Sector7"
class PyramidWheelView final : public UIView<PyramidWheelViewData> {
public:
    static constexpr const char* EventWheelState = "WHEEL STATE UPDATE";
    static constexpr int Idle = 0, Ready = 1, Spinning = 2, Done = 3;
    static constexpr double TurnSeconds = 2.5;

private:
    void Render() override;
    Async<> Turn(float angle);

    Child<SceneObject> _wheel{"Disc"};
    std::array<Child<Label>, 8> _sectors{Child<Label>("Sector0"), Child<Label>("Sector1"), Child<Label>("Sector2"),
                                         Child<Label>("Sector3"), Child<Label>("Sector4"), Child<Label>("Sector5"),
                                         Child<Label>("Sector6"), Child<Label>("Sector7")};
    Async<> _turning;
};

/// The full-screen burst of a pyramid win: over the burst, the symbols of the spin that won. Only a triple, a Mummy or
/// Diamond-Heart-Spade shows them, and a Mummy without a triple shows only its Mummies.
///
///     images "Slot0", "Slot1", "Slot2"
class PyramidSpinAnimationView final : public GenericSpinAnimationView {
public:
    /// Whether the burst shows the spin's symbols, and which of them.
    static bool ShowsIcons(const std::vector<SpinResultType>& reels);
    static bool ShowsIcon(const std::vector<SpinResultType>& reels, size_t reel);

private:
    void Render() override;

    std::array<Child<Image>, 3> _slots{Child<Image>("Slot0"), Child<Image>("Slot1"), Child<Image>("Slot2")};
    std::vector<SpinResultType> _previous;
};
