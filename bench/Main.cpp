#include "bench/Allocations.h"
#include "bench/GameBenchParts.h"

#include <cstdlib>
#include <filesystem>
#include <new>
#include <string_view>

#include <benchmark/benchmark.h>

namespace {

thread_local size_t allocations = 0;
thread_local void (*watcher)() = nullptr;

} // namespace

size_t AllocationCount() {
    return allocations;
}

void WatchAllocations(void (*watch)()) {
    watcher = watch;
}

void* operator new(size_t size) {
    ++allocations;
    if (watcher)
        watcher();
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
    // The start row's player, kept: scripts/record-start-order starts the game on it.
    if (argc == 3 && std::string_view(argv[1]) == "--returning-player") {
        const gamebench::ReturningPlayer player;
        std::filesystem::copy(player.Folder(), argv[2], std::filesystem::copy_options::recursive);
        return 0;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
}
