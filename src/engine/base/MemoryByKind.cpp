/*
 * Adds up byte counts from registered sources and prints them on request. Each source puts a
 * pointer to its callback into one locked list while it lives; a report runs the callbacks and
 * merges figures of the same kind. The signal handler only sets a flag, which IsAsked reads and
 * clears, so that the printing happens outside the handler.
 */
#include "engine/base/MemoryByKind.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <mutex>

namespace MemoryByKind {

namespace {

struct Sources {
    std::mutex Lock;
    std::vector<const Source::Count*> All;
};

// Built on first use, so a source made during static initialisation already finds the list.
Sources& TheSources() {
    static Sources sources;
    return sources;
}

std::atomic<std::ptrdiff_t> pictureBytes{0};
volatile std::sig_atomic_t asked = 0;

void OnAsked(int) {
    asked = 1;
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    return 0;
}

} // namespace

Source::Source(Count count) : _count(std::move(count)) {
    const std::scoped_lock lock(TheSources().Lock);
    // The list keeps the member's address, which stays valid because a source cannot be copied.
    TheSources().All.push_back(&_count);
}

Source::~Source() {
    const std::scoped_lock lock(TheSources().Lock);
    std::erase(TheSources().All, &_count);
}

std::vector<Figure> Take() {
    std::vector<Figure> figures{{"pictures in main memory", PictureBytes()}};
    std::vector<Figure> given;
    // Held while the counts run, and not recursive: a count must not create or destroy a source.
    const std::scoped_lock lock(TheSources().Lock);
    for (const Source::Count* count : TheSources().All)
        (*count)(given);
    for (Figure& figure : given) {
        const auto same = std::ranges::find(figures, figure.Kind, &Figure::Kind);
        if (same != figures.end())
            same->Bytes += figure.Bytes;
        else
            figures.push_back(std::move(figure));
    }
    return figures;
}

void CountPictureBytes(std::ptrdiff_t change) {
    pictureBytes.fetch_add(change, std::memory_order_relaxed);
}

size_t PictureBytes() {
    // A negative total would turn into a huge size_t, so it counts as zero.
    return static_cast<size_t>(std::max<std::ptrdiff_t>(pictureBytes.load(std::memory_order_relaxed), 0));
}

void ListenForAsking() {
    std::signal(SIGUSR1, &OnAsked);
}

bool IsAsked() {
    if (!asked)
        return false;
    // Several signals before one poll give a single report.
    asked = 0;
    return true;
}

void Print() {
    for (const Figure& figure : Take())
        std::printf("MEMORY %s|%zu\n", figure.Kind.c_str(), figure.Bytes);
    const struct mallinfo2 heap = mallinfo2();
    std::printf("MEMORY_END %ld %zu %zu\n", ResidentKilobytes(), heap.uordblks + heap.hblkhd, heap.fordblks);
    std::fflush(stdout);
}

} // namespace MemoryByKind
