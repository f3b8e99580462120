#pragma once

#include <cstddef>
#include <memory>

/// Keeps the memory of ended coroutines and of their shared states for the next ones of about the same size, so that
/// work that starts every frame or every few seconds does not go to the heap each time. Each thread keeps its own;
/// a block may be given back on another thread than the one that took it.
namespace AsyncMemory {

void* Take(size_t bytes);
void Give(void* block, size_t bytes) noexcept;

/// Blocks that came from the heap rather than from those kept, on this thread.
size_t HeapTakes();

/// For `std::allocate_shared`.
template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) {}

    T* allocate(size_t count) { return static_cast<T*>(Take(count * sizeof(T))); }
    void deallocate(T* block, size_t count) noexcept { Give(block, count * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const {
        return true;
    }
};

template <class T>
std::shared_ptr<T> MakeShared() {
    return std::allocate_shared<T>(Allocator<T>());
}

} // namespace AsyncMemory
