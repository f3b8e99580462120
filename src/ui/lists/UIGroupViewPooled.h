#pragma once

#include "ui/lists/PooledList.h"

/// A pooled list that stays where it is when it gets new records. With `inverse` it shows them last first, from the
/// end.
template <class T, class List = PooledList>
class UIGroupViewPooled : public PooledListOf<T, List> {
public:
    void SetState(const std::vector<T>& states) override {
        this->States = states;
        if (!this->Settings.Inverse)
            return this->Rebind();
        std::ranges::reverse(this->States);
        this->Place(this->StateCount() - 1, PooledList::Direction::EndStart);
    }

    /// Puts a record at the very start.
    void SetOffset(int index) { this->Place(index, PooledList::Direction::StartEnd); }
    /// Puts a record near the start: second, so that the one before it shows too.
    void SetPosition(int index) { SetOffset(std::min(index, this->StateCount() - 1) - 1); }

    /// Wholly, give or take `tolerance`.
    bool IsStateVisible(const T& state, float tolerance = 0) const {
        return this->IsFullyVisible(this->IndexOf(state), tolerance);
    }
};
