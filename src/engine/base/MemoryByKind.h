#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

/// What the program holds in memory, by kind, as the parts that hold it count it. `make bench` sets it beside the
/// process's resident memory: SIGUSR1 asks the window's loop to print it (see `Print`).
namespace MemoryByKind {

struct Figure {
    std::string Kind;
    size_t Bytes = 0;
};

/// Counts one or more kinds while it lives. Its count runs on the thread that prints, between frames.
class Source {
public:
    using Count = std::function<void(std::vector<Figure>&)>;

    explicit Source(Count count);
    ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

private:
    Count _count;
};

/// Every source's figures; those of one kind add up, in the order in which the kinds were first given.
std::vector<Figure> Take();

/// The bytes that all pictures in main memory hold at the moment, on any thread.
void CountPictureBytes(std::ptrdiff_t change);
size_t PictureBytes();

/// Lets SIGUSR1 ask for the figures.
void ListenForAsking();
/// True once after each asking.
bool IsAsked();
/// Prints a line `MEMORY kind bytes` for each figure, then `MEMORY_END resident_kb heap_in_use heap_free`, to the
/// standard output.
void Print();

} // namespace MemoryByKind
