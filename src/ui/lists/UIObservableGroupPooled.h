#pragma once

#include "ui/lists/UIPooledGroupViewBase.h"

enum class CollectionChange { Add, Remove, Replace, Move, Reset };

/// Records whose owner changes `Items` and then invokes `Changed`.
template <class T>
struct ObservableCollection {
    std::vector<T> Items;
    Event<CollectionChange> Changed;
};

/// The records at the viewport's centre, and flush with its two edges.
struct UIViewIndices {
    static constexpr int None = -2;

    int Center = 0;
    int First = 0;
    int Last = 0;
};

/// A pooled list that follows a changing collection, such as a chat.
template <class T>
class UIObservableGroupPooled : public UIPooledGroupViewBase<T> {
public:
    /// As of the last frame in which the list moved.
    UIViewIndices PositioningUIViewIndices;

    /// Neither form focuses: the first change does, or the owner.
    void SetState(const std::vector<T>& viewDatas) override {
        if (const auto earlier = std::exchange(_collection, nullptr))
            earlier->Changed.Remove(this);
        this->States = viewDatas;
    }

    void SetState(std::shared_ptr<ObservableCollection<T>> collection) {
        SetState(collection->Items);
        _collection = std::move(collection);
        _collection->Changed.Add(this, &UIObservableGroupPooled::OnCollectionChanged);
    }

protected:
    /// Also for removals and resets.
    virtual void OnElementsAdded(CollectionChange change) { this->FocusOnAnchoredEnd(); }

    void LateUpdate() override {
        UIPooledGroupViewBase<T>::LateUpdate();
        if (this->IsMoving() || this->IsSteered())
            PositioningUIViewIndices = {this->NearestToCenter().value_or(UIViewIndices::None),
                                        FlushWith(PooledList::Direction::StartEnd),
                                        FlushWith(PooledList::Direction::EndStart)};
    }

private:
    void OnCollectionChanged(CollectionChange change) {
        const std::vector<T>& items = _collection->Items;
        // A busy chat grows by a line at a time: copying only what was appended keeps that cheap however long it is.
        // Every change is announced on its own, so a record put in before the end shows at one of the two ends of
        // what is known; looking there, rather than at all of it, keeps 50 lines in a frame cheap as well.
        const size_t known = this->States.size();
        const bool appended =
            change == CollectionChange::Add && items.size() > known &&
            (known == 0 || (this->States.front() == items.front() && this->States.back() == items[known - 1]));
        if (appended)
            this->States.insert(this->States.end(), items.begin() + static_cast<std::ptrdiff_t>(known), items.end());
        else
            this->States = items;
        if (change != CollectionChange::Replace && change != CollectionChange::Move)
            OnElementsAdded(change);
    }

    int FlushWith(PooledList::Direction edge) const {
        for (int index = this->Offset(); this->IsStateRepresentedByView(index); ++index)
            if (std::abs(this->DistanceTo(index, edge)) < 0.01f)
                return index;
        return UIViewIndices::None;
    }

    std::shared_ptr<ObservableCollection<T>> _collection;
};
