#pragma once

#include "engine/system/DateTime.h"
#include "ui/views/UIView.h"

#include <string>

class ButtonDelegate;
class Image;
class Label;

struct TeamChestBadgeViewData {
    int Identifier = 0;
    bool Disabled = false;
    /// The event's end.
    DateTime TimeLeft;
    int Current = 0;
    int MaxValue = 0;
    bool IsFullState = false;
    /// The player still owes points.
    bool Locked = false;
    std::string LockedText;

    /// The lock and its text do not count.
    bool operator==(const TeamChestBadgeViewData& other) const {
        return Identifier == other.Identifier && TimeLeft == other.TimeLeft && Current == other.Current &&
               MaxValue == other.MaxValue && IsFullState == other.IsFullState && Disabled == other.Disabled;
    }
    size_t Hash() const;
};

/// The chest's fill, lock and time left, beside the teams section. Its button sends "SHOW EVENT".
class TeamChestBadgeView final : public UIView<TeamChestBadgeViewData> {
public:
    static constexpr const char* ShowEvent = "SHOW EVENT";
    /// An empty chest shows this much, and a full one 1 minus it.
    static constexpr float FillMargin = 0.1f;

    /// What the bar shows of a chest at `current` of `max` points.
    static float Fill(int current, int max);

private:
    void OnCreated() override;
    void Render() override;
    void Update() override;
    void RefreshTimers();

    Child<ButtonDelegate> _button{"Button"};
    Child<Label> _timer{"Timer"};
    Child<Label> _lockedTimer{"LockedTimer"};
    Child<Image> _fill{"Fill"};
    Child<SceneObject> _full{"Full"};
    Child<SceneObject> _locked{"Locked"};
    Child<SceneObject> _unlocked{"Unlocked"};
    Child<Label> _lockedText{"LockedText"};
    int64_t _lastSecond = -1;
};
