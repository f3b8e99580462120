#include "tests/fuzz/Fuzz.h"

#include "engine/base/Log.h"

#include <cstdint>
#include <vector>

namespace {

constinit std::vector<FuzzedReader> readers;

} // namespace

void AddFuzzedReader(FuzzedReader reader) {
    readers.push_back(reader);
}

void FuzzCheck(bool holds, std::string_view promise) {
    if (!holds)
        throw std::logic_error(std::string(promise));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Log::SetEnabled(false);
    for (const FuzzedReader reader : readers) {
        try {
            reader({reinterpret_cast<const char*>(data), size});
        } catch (const std::runtime_error&) {
            // Refusing malformed input is what a reader is meant to do.
        }
    }
    return 0;
}
