#include "engine/async/AsyncMemory.h"

#include <array>
#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define ASYNC_MEMORY_POISON(block, bytes) ASAN_POISON_MEMORY_REGION(block, bytes)
#define ASYNC_MEMORY_UNPOISON(block, bytes) ASAN_UNPOISON_MEMORY_REGION(block, bytes)
#endif
#endif
#ifndef ASYNC_MEMORY_POISON
#define ASYNC_MEMORY_POISON(block, bytes) ((void)(block), (void)(bytes))
#define ASYNC_MEMORY_UNPOISON(block, bytes) ((void)(block), (void)(bytes))
#endif

namespace {

constexpr size_t Step = 64;
constexpr size_t Classes = 32;
/// Larger coroutines are rare enough to go to the heap.
constexpr size_t LargestKept = Step * Classes;
/// So many of each size wait for reuse; the rest go back to the heap.
constexpr int KeptPerClass = 64;

struct FreeBlock {
    FreeBlock* Next;
};

/// Trivially destructible, so that it can still be asked after the thread's own objects have gone; `Closed` then
/// sends everything straight to the heap.
struct Shelves {
    std::array<FreeBlock*, Classes> Heads;
    std::array<int, Classes> Counts;
    size_t HeapTakes;
    bool Closed;
};

thread_local Shelves shelves{};

size_t ClassOf(size_t bytes) {
    return (bytes + Step - 1) / Step - 1;
}

void Release(size_t index) {
    while (FreeBlock* block = shelves.Heads[index]) {
        ASYNC_MEMORY_UNPOISON(block, (index + 1) * Step);
        shelves.Heads[index] = block->Next;
        std::free(block);
    }
    shelves.Counts[index] = 0;
}

/// Gives the kept blocks back to the heap when the thread ends.
struct Closer {
    Closer() = default;
    Closer(const Closer&) = delete;
    ~Closer() {
        shelves.Closed = true;
        for (size_t index = 0; index < Classes; ++index)
            Release(index);
    }
};

thread_local Closer closer;

void* FromHeap(size_t bytes) {
    ++shelves.HeapTakes;
    if (void* block = std::malloc(bytes))
        return block;
    throw std::bad_alloc();
}

} // namespace

namespace AsyncMemory {

void* Take(size_t bytes) {
    if (bytes == 0 || bytes > LargestKept)
        return FromHeap(bytes);
    const size_t index = ClassOf(bytes);
    FreeBlock* block = shelves.Closed ? nullptr : shelves.Heads[index];
    // Always the whole size of its class, since it may be kept for another of that class on another thread.
    if (!block)
        return FromHeap((index + 1) * Step);
    ASYNC_MEMORY_UNPOISON(block, sizeof(FreeBlock));
    shelves.Heads[index] = block->Next;
    --shelves.Counts[index];
    // Only what was asked for is usable: a write past it is still caught under the sanitizers.
    ASYNC_MEMORY_UNPOISON(block, bytes);
    return block;
}

void Give(void* block, size_t bytes) noexcept {
    if (!block)
        return;
    const size_t index = bytes == 0 ? Classes : ClassOf(bytes);
    if (index >= Classes || shelves.Closed || shelves.Counts[index] >= KeptPerClass) {
        std::free(block);
        return;
    }
    // The first use on a thread arranges for its shelves to be emptied when it ends.
    (void)&closer;
    ASYNC_MEMORY_UNPOISON(block, (index + 1) * Step);
    auto* free = static_cast<FreeBlock*>(block);
    free->Next = shelves.Heads[index];
    shelves.Heads[index] = free;
    ++shelves.Counts[index];
    // A coroutine that is used after its end reads poisoned memory, as it would read freed memory.
    ASYNC_MEMORY_POISON(block, (index + 1) * Step);
}

size_t HeapTakes() {
    return shelves.HeapTakes;
}

} // namespace AsyncMemory
