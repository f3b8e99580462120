#pragma once

#include "engine/base/TypeId.h"

#include <string_view>

/// A reader that is given every input. It may refuse one with a `std::runtime_error`; any other end is a finding.
using FuzzedReader = void (*)(std::string_view input);

void AddFuzzedReader(FuzzedReader reader);
/// A promise that must hold for every input.
void FuzzCheck(bool holds, std::string_view promise);

#define FUZZ_READER(function) RUN_AT_STARTUP(AddFuzzedReader(function))
