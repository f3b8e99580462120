#include "bench/Allocations.h"
#include "bench/GameBenchParts.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>
#include <vector>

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

namespace {

/// Prints the rows as the console does, and counts those whose label says that a figure is OVER its budget, and
/// those that could not be measured.
class VerdictReporter final : public benchmark::ConsoleReporter {
public:
    /// Each row on a line of its own, its counters in it, as the bench's logs have them.
    VerdictReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            Failed += run.error_occurred || run.report_label.find("OVER") != std::string::npos;
        ConsoleReporter::ReportRuns(runs);
    }

    int Failed = 0;
};

} // namespace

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
    VerdictReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.Failed) {
        std::fprintf(stderr, "%d of the bench's rows are OVER their budget or could not be measured\n",
                     reporter.Failed);
        return 1;
    }
    return 0;
}
