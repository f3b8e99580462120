#include "server/Paces.h"

namespace server {

bool Paces::Take(std::string_view what, const std::string& caller, int64_t now, int64_t count, int64_t seconds) {
    // The callers whose windows have passed go, so that many callers cost only while they call.
    if (now >= _nextSweep) {
        std::erase_if(_windows, [now](const auto& entry) { return entry.second.Ends <= now; });
        _nextSweep = now + 60;
    }
    Window& window = _windows[{std::string(what), caller}];
    if (window.Ends <= now)
        window = {now + seconds, 0};
    if (window.Used >= count)
        return false;
    ++window.Used;
    return true;
}

} // namespace server
