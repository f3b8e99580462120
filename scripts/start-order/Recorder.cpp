// Linked into the game that scripts/record-start-order builds, whose functions each call in as they are entered: the
// first call of each is noted, and after PAIRTILE_START_ORDER_AFTER_MS milliseconds, or once a file named as
// PAIRTILE_START_ORDER with ".stop" after it appears, the places of those calls, in the order in which they came, are
// written to the file PAIRTILE_START_ORDER names, as offsets into the program. It also stands in for strcmp, which is
// how two types' names are compared: the program's own strings that it was first given, in order, are written to
// the same file with ".compared" after it.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

extern "C" char __executable_start;
extern "C" char _end;

namespace {

constexpr size_t MostCalls = 1 << 20;
void* firstCalls[MostCalls];
std::atomic<size_t> calls{0};

constexpr size_t MostStrings = 1 << 16;
constexpr size_t LargestProgram = size_t{1} << 27;
std::atomic<uint8_t> comparedBytes[LargestProgram / 8];
const char* firstCompared[MostStrings];
std::atomic<size_t> compared{0};

void NoteCompared(const char* text) {
    if (text < &__executable_start || text >= &_end ||
        static_cast<size_t>(text - &__executable_start) >= LargestProgram)
        return;
    const size_t offset = static_cast<size_t>(text - &__executable_start);
    const auto bit = static_cast<uint8_t>(1u << (offset % 8));
    if (comparedBytes[offset / 8].fetch_or(bit) & bit)
        return;
    if (const size_t string = compared.fetch_add(1); string < MostStrings)
        firstCompared[string] = text;
}

void WriteOffsets(const std::string& path, const auto& places, size_t noted) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        return;
    for (size_t place = 0; place < noted; ++place)
        std::fprintf(file, "%zx\n", static_cast<size_t>(static_cast<const char*>(places[place]) - &__executable_start));
    std::fclose(file);
}

void WriteAfter(int milliseconds, const char* path) {
    const std::string stop = std::string(path) + ".stop";
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < until && !std::filesystem::exists(stop))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    WriteOffsets(std::string(path) + ".compared", firstCompared, std::min(compared.load(), MostStrings));
    WriteOffsets(path, firstCalls, std::min(calls.load(), MostCalls));
}

} // namespace

extern "C" void __sanitizer_cov_trace_pc_guard_init(uint32_t* first, uint32_t* end) {
    static uint32_t functions = 0;
    for (uint32_t* guard = first; guard < end; ++guard)
        *guard = ++functions;
    static bool writing = false;
    const char* after = std::getenv("PAIRTILE_START_ORDER_AFTER_MS");
    const char* path = std::getenv("PAIRTILE_START_ORDER");
    if (!writing && after && path) {
        writing = true;
        std::thread(WriteAfter, std::atoi(after), path).detach();
    }
}

extern "C" void __sanitizer_cov_trace_pc_guard(uint32_t* guard) {
    if (!*guard)
        return;
    *guard = 0;
    if (const size_t call = calls.fetch_add(1); call < MostCalls)
        firstCalls[call] = __builtin_return_address(0);
}

extern "C" int strcmp(const char* left, const char* right) {
    NoteCompared(left);
    NoteCompared(right);
    while (*left && *left == *right) {
        ++left;
        ++right;
    }
    return static_cast<unsigned char>(*left) - static_cast<unsigned char>(*right);
}
