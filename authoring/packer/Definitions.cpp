/*
 * Splits a list into keys and values in line order, and stops at the first line that is neither
 * skipped nor a pair.
 */
#include "authoring/packer/Definitions.h"

#include "engine/base/Format.h"

#include <sstream>

namespace packer {
namespace {

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

std::vector<Definition> ReadDefinitions(const File& file) {
    std::vector<Definition> definitions;
    std::istringstream lines(file.Bytes());
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Skipped lines are counted too, so that the place matches what an editor shows.
        const std::string place = Format("{}:{}", file.Path(), ++number);
        line = Trimmed(line);
        if (line.empty() || line.starts_with('#'))
            continue;
        const size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0)
            Fail("{}: expected `key = value`", place);
        // The first `=` splits: `a = b = c` gives `a` and `b = c`. A value may be empty, a key may
        // not.
        definitions.push_back({Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)), place});
    }
    return definitions;
}

} // namespace packer
