#pragma once

#include "ui/lists/PooledList.h"

/// The part of `UIDynamicGroupViewBase` that does not depend on the record.
/// With `snapping="true"` a swipe goes on to the neighbour, and the list comes to rest with a record at its centre.
class SnappingPooledList : public PooledList {
public:
    bool Snapping = false;
    /// After a focus or a swipe, but not after a mere snap.
    Event<int> ChangedFocus;

    int CurrentView() const { return _currentView; }
    /// Jumps to the list's start, its end or the record itself. False for a record that is not there.
    bool Focus(int index);
    void MoveTo(bool forward);
    void ClampToClosesToCenter();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void Configure(const Markup& markup) override;
    void Advance() override;

private:
    void SetCurrentFocusedView(int index);
    void AnimateSnap();

    int _currentView = 0;
    int _announcedView = 0;
    bool _animating = false;
    bool _settled = true;
};

/// A carousel.
template <class T>
class UIDynamicGroupViewBase : public PooledListOf<T, SnappingPooledList> {
public:
    using SnappingPooledList::Focus;

    bool Focus(const T& state) { return Focus(this->IndexOf(state)); }
};

/// Shows new records only once it is focused.
template <class T>
class UISimpleDynamicGroup : public UIDynamicGroupViewBase<T> {
public:
    void SetState(const std::vector<T>& viewDatas) override { this->States = viewDatas; }
};
