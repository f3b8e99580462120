#include "engine/render/WarmHeap.h"

#include <cstdlib>
#include <cstring>

namespace {

/// Below the size from which the program's heap maps blocks of their own (`Desktop::Run` sets it), so that these
/// come from the heap itself.
constexpr size_t BlockSize = 4 << 20;

} // namespace

WarmHeap::WarmHeap(size_t bytes) {
    for (size_t taken = 0; taken < bytes; taken += BlockSize)
        if (void* block = std::malloc(BlockSize))
            _blocks.push_back(block);
    _writer = std::thread([blocks = _blocks] {
        for (void* block : blocks)
            std::memset(block, 0, BlockSize);
    });
}

void WarmHeap::GiveBack() {
    if (_writer.joinable())
        _writer.join();
    for (void* block : _blocks)
        std::free(block);
    _blocks.clear();
}
