#pragma once

#include "ui/lists/PooledList.h"

/// `Down` travels toward later records.
enum class TweenDirection { Up, Down };

/// The part of `UIPooledGroupViewBase` that does not depend on the record.
class SeekingPooledList : public PooledList {
public:
    /// Jumps to the list's start, its end or the record itself, whichever shows the record best.
    bool Focus(int index);
    /// Scrolls until the record is at the start. Ignored during another such move, and for a record that is not there.
    void MoveToElement(int index);
    /// Scrolls by itself, in units a second. The player cannot drag meanwhile.
    void StartTweenDirection(float time, float speed, TweenDirection direction);
    void StopTweenDirection() { _autoScroll.Cancel(); }

protected:
    bool AcceptsInput() const override { return !IsSteered() && PooledList::AcceptsInput(); }
    bool RestsAtEnd() const override { return Settings.Inverse; }
    void Advance() override;
    bool IsSteered() const { return _moveToElement.IsRunning() || _autoScroll.IsRunning(); }

private:
    Async<> SeekElement(int index);
    Async<> ScrollFor(float time, float speed);

    Async<> _moveToElement;
    Async<> _autoScroll;
};

/// A record that wants to know whether it is on screen.
template <class T>
concept IVisibleInViewport = requires(T record) { record->IsVisibleInViewport = true; };

/// The usual pooled list. A subclass says how it takes its records, and where it then focuses.
template <class T>
class UIPooledGroupViewBase : public PooledListOf<T, SeekingPooledList> {
public:
    using SeekingPooledList::Focus;

    bool Focus(const T& state) {
        const int index = this->IndexOf(state);
        return index >= 0 && Focus(index);
    }

    /// Even in part.
    bool IsStateVisible(const T& state) const { return this->IsPartlyVisible(this->IndexOf(state)); }

    /// Tells every record, if the list is moving or its length has changed.
    bool UpdateVisibiltyInViewport()
        requires IVisibleInViewport<T>
    {
        if (std::exchange(_lastNumStates, this->StateCount()) == this->StateCount() && !this->IsMoving())
            return false;
        // Only records on a view can be in sight, so a long list costs what its pool does: those told so last time
        // are told otherwise, then those on a view now are asked.
        for (const T& state : _toldVisible)
            state->IsVisibleInViewport = false;
        _toldVisible.clear();
        const int end = std::min(this->Offset() + this->GetActiveViewCount(), this->StateCount());
        for (int index = std::max(this->Offset(), 0); index < end; ++index) {
            if (this->IsPartlyVisible(index)) {
                this->States[index]->IsVisibleInViewport = true;
                _toldVisible.push_back(this->States[index]);
            }
        }
        return true;
    }

protected:
    void FocusOnAnchoredEnd() { Focus(this->Settings.Inverse ? this->StateCount() - 1 : 0); }
    /// The records are told again at the next call, as after a jump that the list did not move for.
    void InvalidateVisibility() { _lastNumStates = -1; }

private:
    int _lastNumStates = 0;
    std::vector<T> _toldVisible;
};

/// Shows each new set of records from its start or, with `inverse`, from its end.
template <class T>
class UISimpleGroupPooled : public UIPooledGroupViewBase<T> {
public:
    void SetState(const std::vector<T>& viewDatas) override {
        this->States = viewDatas;
        this->FocusOnAnchoredEnd();
    }
};
