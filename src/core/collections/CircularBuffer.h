/*
 * Keeps a deque within the capacity given at construction, by dropping an element from the far end
 * before a push onto a full buffer. Access by index or at either end checks first and throws when
 * there is no such element. Iteration is read-only and runs from front to back, the order that
 * ToArray keeps.
 */
#pragma once

#include "engine/base/Format.h"

#include <deque>
#include <vector>

/// A list of fixed capacity. Pushing at one end of a full one drops the element at the other.
template <class T>
class CircularBuffer {
public:
    explicit CircularBuffer(int capacity, const std::vector<T>& items = {})
        : _capacity(capacity), _items(items.begin(), items.end()) {
        // A capacity of 0 would make an empty buffer count as full, and a push would then pop from
        // an empty deque.
        if (capacity < 1)
            throw std::invalid_argument("Circular buffer cannot have negative or zero capacity.");
        // Surplus starting items are refused, not dropped: 4 items for a capacity of 3 throw.
        if (Size() > capacity)
            throw std::invalid_argument("Too many items to fit circular buffer");
    }

    int Capacity() const { return _capacity; }
    int Size() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    bool IsFull() const { return Size() == _capacity; }

    const T& Front() const {
        RequireItems(CannotAccess);
        return _items.front();
    }
    const T& Back() const {
        RequireItems(CannotAccess);
        return _items.back();
    }
    T& operator[](int index) { return _items[Checked(index)]; }
    const T& operator[](int index) const { return _items[Checked(index)]; }

    void PushBack(T item) {
        // With capacity 3, pushing 4 behind 1, 2, 3 leaves 2, 3, 4.
        if (IsFull())
            _items.pop_front();
        _items.push_back(std::move(item));
    }
    void PushFront(T item) {
        if (IsFull())
            _items.pop_back();
        _items.push_front(std::move(item));
    }
    void PopBack() {
        RequireItems(CannotTake);
        _items.pop_back();
    }
    void PopFront() {
        RequireItems(CannotTake);
        _items.pop_front();
    }

    std::vector<T> ToArray() const { return {begin(), end()}; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    static constexpr auto CannotAccess = "Cannot access an empty buffer.";
    static constexpr auto CannotTake = "Cannot take elements from an empty buffer.";

    void RequireItems(const char* complaint) const {
        if (IsEmpty())
            throw std::logic_error(complaint);
    }

    int Checked(int index) const {
        // std::out_of_range derives from std::logic_error, so a handler for the latter also
        // catches the errors of RequireItems.
        if (IsEmpty())
            throw std::out_of_range(Format("Cannot access index {0}. Buffer is empty", index));
        if (index < 0 || index >= Size())
            throw std::out_of_range(Format("Cannot access index {0}. Buffer size is {1}", index, Size()));
        return index;
    }

    int _capacity;
    std::deque<T> _items;
};
