#pragma once

#include "engine/system/TimeSpan.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

/// One command of a scenario file: words separated by spaces, where "double quotes" keep a text together.
struct ScenarioLine {
    struct Argument {
        std::string Text;
        bool Quoted = false;
    };

    std::filesystem::path File;
    int Number = 0;
    std::string Source;
    std::string Command;
    std::vector<Argument> Arguments;

    size_t Count() const { return Arguments.size(); }
    /// These throw when the argument is missing or is not of the kind asked for.
    const Argument& At(size_t index) const;
    const std::string& Text(size_t index) const { return At(index).Text; }
    int64_t Integer(size_t index) const;
    float Decimal(size_t index) const;
    float Decimal(size_t index, float fallback) const { return index < Count() ? Decimal(index) : fallback; }
    /// Two arguments, such as "3 hours".
    TimeSpan Duration(size_t index) const;

    /// The arguments from `index` on, as a command of their own.
    ScenarioLine Rest(size_t index) const;

    static ScenarioLine Parse(std::string source);
    /// Leaves out empty lines and # comments.
    static std::vector<ScenarioLine> Read(const std::filesystem::path& file);
};
