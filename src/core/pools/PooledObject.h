#pragma once

#include "core/pools/ObjectPool.h"

/// What a pool keeps of the containers that come back to it.
namespace SharedPoolExtensions {

/// Room for more elements than this is not kept.
constexpr size_t Threshold = 512;

/// Empties a container, a stack or a queue, and resets a stopwatch. Other objects stay as they are.
template <class T>
void Clear(T& item) {
    if constexpr (requires { item.clear(); }) {
        item.clear();
    } else if constexpr (requires { item.pop(); }) {
        while (!item.empty())
            item.pop();
    } else if constexpr (requires { item.Reset(); }) {
        item.Reset();
    }
}

template <class T>
std::unique_ptr<T> AllocateAndClear(ObjectPool<T>& pool) {
    auto item = pool.Allocate();
    Clear(*item);
    return item;
}

template <class T>
void ClearAndFree(ObjectPool<T>& pool, std::unique_ptr<T> item) {
    if (!item)
        return;
    if constexpr (requires { item->capacity(); }) {
        if (item->capacity() > Threshold) {
            T().swap(*item);
            item->reserve(Threshold);
        }
    } else if constexpr (requires { item->empty(); }) {
        if (item->size() > Threshold)
            return;
    }
    Clear(*item);
    pool.Free(std::move(item));
}

} // namespace SharedPoolExtensions

/// An object from a pool, empty at first, that goes back when the handle ends.
template <class T>
class PooledObject {
public:
    explicit PooledObject(ObjectPool<T>& pool)
        : _pool(&pool), _pooledObject(SharedPoolExtensions::AllocateAndClear(pool)) {}
    PooledObject(PooledObject&&) noexcept = default;
    ~PooledObject() { Dispose(); }

    T& operator*() const { return *_pooledObject; }
    T* operator->() const { return _pooledObject.get(); }

    /// Gives the object back early. A second call does nothing.
    void Dispose() { SharedPoolExtensions::ClearAndFree(*_pool, std::move(_pooledObject)); }

private:
    ObjectPool<T>* _pool;
    std::unique_ptr<T> _pooledObject;
};
