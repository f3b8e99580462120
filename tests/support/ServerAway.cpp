#include "tests/support/ServerAway.h"

#include <algorithm>
#include <sstream>

namespace {

/// Beside `ServerAwayLines`: what a headless game logs while the server that a kill test killed is away.
constexpr std::string_view AnswersMissed[] = {
    "The teams request was answered with",
    "Failed to deserialize",
    "The server did not give the friend list",
};

} // namespace

std::vector<std::string> UnallowedErrors(const std::string& output, bool serverWasAway) {
    std::vector<std::string> unallowed;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("log error"))
            continue;
        const auto mentions = [&](std::string_view text) { return line.find(text) != std::string::npos; };
        if (!serverWasAway ||
            (!std::ranges::any_of(ServerAwayLines, mentions) && !std::ranges::any_of(AnswersMissed, mentions)))
            unallowed.push_back(line);
    }
    return unallowed;
}
