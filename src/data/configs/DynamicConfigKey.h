#pragma once

#include <string_view>

/// A block of the dynamic settings that a feature keeps, by its key in the JSON. The feature declares the key beside
/// its rows, registers it from its own .cpp (`REGISTER_DYNAMIC_CONFIG`), and reads the block with `config.Get(key)`.
template <class T>
struct DynamicConfigKey {
    std::string_view Name;
};
