/*
 * Remembers the last copied text and passes it to the system's clipboard once SDL's video is
 * running.
 */
#include "engine/host/Clipboard.h"

#include <SDL.h>

namespace {

std::string& Copied() {
    static std::string copied;
    return copied;
}

} // namespace

void Clipboard::Copy(std::string_view text) {
    Copied() = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        SDL_SetClipboardText(Copied().c_str());
}

const std::string& Clipboard::LastCopied() {
    return Copied();
}
