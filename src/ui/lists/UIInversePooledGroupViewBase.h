#pragma once

#include "ui/lists/UIGroupViewPooled.h"

/// The part of `UIInversePooledGroupViewBase` that does not depend on the record.
/// A view rests at the viewport's centre; `glide-time` is how long it takes to get there.
class GlidingPooledList : public PooledList {
public:
    float AnimatingTime = 2;
    /// The window also gets "ANIMATION_DONE".
    Event<> OnAnimationComplete;
    Ref<UIViewBase> CurrentFocusedView;

    /// Brings a view of the pool to rest; with `inverse` they count from the end.
    void Focus(int view, bool animate);
    /// Glides to the first view that lies beyond the resting place.
    void LerpUp();

protected:
    void Configure(const Markup& markup) override;

private:
    int RecordOf(int view) const { return Offset() + (Settings.Inverse ? GetActiveViewCount() - 1 - view : view); }
    void StartGlide(float distance);
    Async<> Glide(float distance);

    Async<> _glide;
};

/// The list of a map: it opens around a record, and glides from one to the next.
template <class T>
class UIInversePooledGroupViewBase : public UIGroupViewPooled<T, GlidingPooledList> {
public:
    /// Puts a record near the start and, unless it is record 0, moves on by `offset`.
    void SetPosition(int record, float offset) {
        const int index =
            std::min(this->Settings.Inverse ? this->StateCount() - record : record, this->StateCount() - 1);
        this->Place(index - 1, PooledList::Direction::StartEnd, record == 0 ? 0 : offset);
    }
};
