#pragma once

#include "engine/scene/Child.h"

class AnimationCurve;
class Animator;
class Image;
class Label;

/// A ring that fills on the way to the next magnet or bomb. Its pivot is its middle.
class MatchSpecialBadgeView : public Component {
public:
    MatchSpecialBadgeView();

    void SetInitialCount(int count, int goal);
    Async<> SetCount(int count, int goal, float duration);
    Async<> AnimateFull();
    Async<> ResetCount(int newGoal, float duration);
    /// A small mark flies in from `start`, which is in the badge's space. `curve` runs over seconds.
    Async<> AddVisual(Vec2 start, AnimationCurve curve);

    Child<Label> Count{"Count"};
    Child<Image> Fillamount{"Fill"};
    Child<SceneObject> Icon{"Icon"};

private:
    SceneObject& TakeMarker();
    Async<> RunFill(float from, float to, float duration);
    void ShowCount(int count, int goal);

    Child<Animator> _animator;
    Child<SceneObject> _addObject{"AddMarker"};
    /// Those that are inactive are free.
    std::vector<Ref<SceneObject>> _addStates;
    int _currentAmount = -1;
    int _maxAmount = 0;
};
