#include "ui/windows/WindowKinds.h"

namespace {

std::vector<RegisteredWindowKind>& Registered() {
    static std::vector<RegisteredWindowKind> kinds;
    return kinds;
}

} // namespace

void WindowKinds::Register(RegisteredWindowKind kind) {
    Registered().push_back(kind);
}

const std::vector<RegisteredWindowKind>& WindowKinds::All() {
    return Registered();
}

// The windows that have no kind of their own, such as the dimmer and the side panel's mover.
REGISTER_WINDOW_KIND(None, {.ScreenPiece = true});
