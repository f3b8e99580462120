/*
 * Gives the kernel back the memory pages that hold the program's own relocation tables, which the
 * loader reads at startup. The tables are found through the dynamic section, cut down to the whole
 * pages inside them and dropped, and the ranges dropped are returned.
 */
#include "engine/host/LoaderTables.h"

#include <cstdint>
#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct Table {
    uintptr_t Start = 0;
    size_t Size = 0;
};

struct Tables {
    Table Relocations;
    Table Relative;
};

int FindTables(dl_phdr_info* info, size_t, void* found) {
    auto& tables = *static_cast<Tables*>(found);
    for (int header = 0; header < info->dlpi_phnum; ++header) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[header];
        if (segment.p_type != PT_DYNAMIC)
            continue;
        // The loader may have moved the addresses in the dynamic section to where the program lies, or not.
        const auto at = [&](ElfW(Addr) address) {
            // An address below the load base has not been moved yet: with a base of 0x5000, 0x600
            // becomes 0x5600, while 0x5600 stays.
            return address < info->dlpi_addr ? info->dlpi_addr + address : address;
        };
        for (const auto* entry = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + segment.p_vaddr);
             entry->d_tag != DT_NULL; ++entry) {
            switch (entry->d_tag) {
            case DT_RELA: tables.Relocations.Start = at(entry->d_un.d_ptr); break;
            case DT_RELASZ: tables.Relocations.Size = entry->d_un.d_val; break;
            case DT_RELR: tables.Relative.Start = at(entry->d_un.d_ptr); break;
            case DT_RELRSZ: tables.Relative.Size = entry->d_un.d_val; break;
            default: break;
            }
        }
    }
    return 1; // the program itself comes first
}

void ReleaseWhole(const Table& table, std::vector<std::span<const std::byte>>& released) {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    // Rounds inwards, so that neighbours sharing the edge pages keep theirs: with pages of 4096, a
    // table at 5000 of size 10000 gives 8192 to 12288.
    const uintptr_t first = (table.Start + page - 1) / page * page;
    const uintptr_t end = (table.Start + table.Size) / page * page;
    // An absent table, one without a whole page, or a refused madvise adds nothing to the result.
    if (table.Start && first < end && madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED) == 0)
        released.emplace_back(reinterpret_cast<const std::byte*>(first), end - first);
}

} // namespace

std::vector<std::span<const std::byte>> LoaderTables::Release() {
    Tables tables;
    dl_iterate_phdr(FindTables, &tables);
    std::vector<std::span<const std::byte>> released;
    ReleaseWhole(tables.Relocations, released);
    ReleaseWhole(tables.Relative, released);
    return released;
}
