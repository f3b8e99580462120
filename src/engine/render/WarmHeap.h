#pragma once

#include <cstddef>
#include <thread>
#include <vector>

/// Fresh memory costs the thread that first writes it a fault for every page, and a software GPU driver fills its
/// textures from the main thread's heap. This takes a part of that heap and has a worker write it meanwhile; given
/// back, the part stays in the heap, already in memory, for what it hands out next. What is left unused goes back
/// to the system with the heap's next trim.
class WarmHeap {
public:
    explicit WarmHeap(size_t bytes);
    ~WarmHeap() { GiveBack(); }
    WarmHeap(const WarmHeap&) = delete;
    WarmHeap& operator=(const WarmHeap&) = delete;

    /// Waits for the worker, then frees the part. Once is enough.
    void GiveBack();

private:
    std::vector<void*> _blocks;
    std::thread _writer;
};
