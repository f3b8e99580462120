// Linked into the game that scripts/record-start-order builds, whose functions each call in as they are entered: the
// first call of each is noted, and after PAIRTILE_START_ORDER_AFTER_MS milliseconds, or once a file named as
// PAIRTILE_START_ORDER with ".stop" after it appears, the places of those calls, in the order in which they came, are
// written to the file PAIRTILE_START_ORDER names, as offsets into the program.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

extern "C" char __executable_start;

namespace {

constexpr size_t MostCalls = 1 << 20;
void* firstCalls[MostCalls];
std::atomic<size_t> calls{0};

void WriteAfter(int milliseconds, const char* path) {
    const std::string stop = std::string(path) + ".stop";
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < until && !std::filesystem::exists(stop))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::FILE* file = std::fopen(path, "w");
    if (!file)
        return;
    const size_t noted = std::min(calls.load(), MostCalls);
    for (size_t call = 0; call < noted; ++call)
        std::fprintf(file, "%zx\n", static_cast<size_t>(static_cast<char*>(firstCalls[call]) - &__executable_start));
    std::fclose(file);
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
