#pragma once

#include <cstddef>
#include <span>
#include <vector>

/// The program's relocation tables: the loader reads them once, before `main`, to fill in its addresses, and nothing
/// reads them again. They are a third of a megabyte that would otherwise stay in memory for as long as the game runs.
namespace LoaderTables {

/// Lets go of the pages that lie wholly inside the tables (they are read again from the program's file should anyone
/// ask), and answers those pages, a span for each table.
std::vector<std::span<const std::byte>> Release();

} // namespace LoaderTables
