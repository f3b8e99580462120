#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace server {

/// How often each caller may do a thing, on the server's clock: so many times in each window of so many seconds. It
/// lives with the server, not in its database, and forgets a caller whose window has passed.
class Paces {
public:
    /// Counts one more for the caller, unless their window is used up already: then false, and nothing changes.
    bool Take(std::string_view what, const std::string& caller, int64_t now, int64_t count, int64_t seconds);

private:
    struct Window {
        int64_t Ends = 0;
        int64_t Used = 0;
    };
    std::map<std::pair<std::string, std::string>, Window, std::less<>> _windows;
    int64_t _nextSweep = 0;
};

} // namespace server
