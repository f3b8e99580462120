#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

/// Keeps up to `size` idle objects for reuse. Any thread may take and give back; neither locks.
template <class T>
class ObjectPool {
public:
    using Factory = std::function<std::unique_ptr<T>()>;

    explicit ObjectPool(
        size_t size, Factory factory = [] { return std::make_unique<T>(); })
        : _items(size), _factory(std::move(factory)) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() {
        for (auto& slot : _items)
            delete slot.load();
    }

    /// An idle object as it was given back, or else a new one.
    std::unique_ptr<T> Allocate() {
        for (auto& slot : _items) {
            if (T* item = slot.load(); item && slot.compare_exchange_strong(item, nullptr))
                return std::unique_ptr<T>(item);
        }
        return _factory();
    }

    /// A full pool destroys the object.
    void Free(std::unique_ptr<T> item) {
        T* const given = item.release();
        for (auto& slot : _items) {
            if (T* empty = nullptr; slot.compare_exchange_strong(empty, given))
                return;
        }
        delete given;
    }

private:
    std::vector<std::atomic<T*>> _items;
    Factory _factory;
};
