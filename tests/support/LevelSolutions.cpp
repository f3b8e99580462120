/*
 * Reads the solutions file on the first call, into a static map that every later call returns by
 * reference.
 */
#include "tests/support/LevelSolutions.h"

#include "engine/base/Parse.h"
#include "engine/base/Strings.h"
#include "engine/system/DiskFileSystem.h"
#include "engine/system/Resources.h"

const std::map<PairtileId, std::vector<int>>& LevelSolutions() {
    static const auto solutions = [] {
        std::map<PairtileId, std::vector<int>> read;
        const std::string text = DiskFileSystem().Read(Resources::DefaultFolder() + "/../solutions.txt");
        for (const std::string_view line : Strings::Words(text, "\n")) {
            if (line.starts_with('#'))
                continue;
            std::vector<int> numbers;
            for (const std::string_view word : Strings::Words(line, " _"))
                numbers.push_back(ParseInt(word).value());
            // The key is formed before the taps are copied, so a line with fewer than two numbers
            // throws at `at`. A later line for the same key replaces the earlier taps.
            read[{numbers.at(0), numbers.at(1)}].assign(numbers.begin() + 2, numbers.end());
        }
        return read;
    }();
    return solutions;
}
