#pragma once

#include <cstddef>

/// How often this thread has called `operator new`.
size_t AllocationCount();
/// Called on this thread at every `operator new` until it is cleared; it must not allocate.
void WatchAllocations(void (*watcher)());
