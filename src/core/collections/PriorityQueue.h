#pragma once

#include <algorithm>
#include <functional>
#include <vector>

/// Hands out the smallest element first, and equal ones in no set order. Taking from an empty queue throws.
template <class T, class Less = std::less<>>
class PriorityQueue {
public:
    void Enqueue(T item) {
        _data.push_back(std::move(item));
        std::push_heap(_data.begin(), _data.end(), Later);
    }

    T Dequeue() {
        Peek();
        std::pop_heap(_data.begin(), _data.end(), Later);
        T item = std::move(_data.back());
        _data.pop_back();
        return item;
    }

    const T& Peek() const { return _data.at(0); }
    int Count() const { return static_cast<int>(_data.size()); }
    /// False once an element's priority has changed under the queue.
    bool IsConsistent() const { return std::is_heap(_data.begin(), _data.end(), Later); }

private:
    static bool Later(const T& a, const T& b) { return Less()(b, a); }

    std::vector<T> _data;
};
