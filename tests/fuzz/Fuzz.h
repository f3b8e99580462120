#pragma once

#include "engine/base/TypeId.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// A reader that is given the inputs aimed at it. It may refuse one with a `std::runtime_error`; any other end is a
/// finding.
using FuzzedReader = std::function<void(std::string_view input)>;

/// A reader with the name that an input's first line gives to aim at it (see tests/README.md).
struct FuzzTarget {
    std::string Name;
    FuzzedReader Read;
};

void AddFuzzedReader(std::string_view name, FuzzedReader reader);
/// Readers that can only be listed once everything has registered, such as one for each route of the server. Called
/// once, before the first input.
void AddFuzzedReaders(std::vector<FuzzTarget> (*list)());
/// A promise that must hold for every input.
void FuzzCheck(bool holds, std::string_view promise);

#define FUZZ_READER(name, function) RUN_AT_STARTUP(AddFuzzedReader(name, function))
#define FUZZ_READERS(list) RUN_AT_STARTUP(AddFuzzedReaders(list))
