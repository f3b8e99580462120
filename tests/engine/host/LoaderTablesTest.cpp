#include "engine/host/LoaderTables.h"

#include <cstdint>
#include <cstdio>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// How many of the pages of `bytes` are in the program's memory, as the kernel's page map tells.
size_t ResidentPages(std::span<const std::byte> bytes) {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    std::FILE* map = std::fopen("/proc/self/pagemap", "rb");
    if (!map)
        return SIZE_MAX;
    size_t resident = 0;
    for (auto at = reinterpret_cast<uintptr_t>(bytes.data());
         at < reinterpret_cast<uintptr_t>(bytes.data()) + bytes.size(); at += page) {
        uint64_t entry = 0;
        if (std::fseek(map, static_cast<long>(at / page * sizeof entry), SEEK_SET) != 0 ||
            std::fread(&entry, sizeof entry, 1, map) != 1) {
            resident = SIZE_MAX;
            break;
        }
        resident += entry >> 63;
    }
    std::fclose(map);
    return resident;
}

} // namespace

TEST(LoaderTablesTest, ThePagesOfTheRelocationTablesAreLetGo) {
    // The tests' program is relocated at load as the game is, with a table of many pages.
    const std::byte* code = reinterpret_cast<const std::byte*>(&ResidentPages);
    EXPECT_EQ(ResidentPages({code, 1}), 1u);

    const auto released = LoaderTables::Release();
    size_t bytes = 0;
    for (const auto& table : released) {
        bytes += table.size();
        EXPECT_EQ(ResidentPages(table), 0u);
    }
    EXPECT_GE(bytes, 4u * static_cast<size_t>(sysconf(_SC_PAGESIZE)));
}
