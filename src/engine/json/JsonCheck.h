#pragma once

#include <string_view>

/// Throws the `JsonError` that `Json::Parse` would throw for the text, and builds nothing: for text that is checked
/// once and read later.
void CheckJson(std::string_view text);
