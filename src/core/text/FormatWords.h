#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Where the number and time formats find their suffixes and unit words. The text table holds one of these for as
/// long as it lives; while there is none, each key stands for itself.
class FormatWords {
public:
    using Lookup = std::function<std::string(std::string_view key)>;

    explicit FormatWords(Lookup lookup);
    ~FormatWords();
    FormatWords(const FormatWords&) = delete;
    FormatWords& operator=(const FormatWords&) = delete;

    /// Asks the newest one.
    static std::string Get(std::string_view key);

private:
    Lookup _lookup;
};
