/*
 * Passes web and mail addresses to SDL for the desktop to open, and logs and refuses those that
 * begin otherwise.
 */
#include "platform/browser/DesktopBrowser.h"

#include "engine/base/Log.h"
#include "engine/di/Service.h"

#include <SDL2/SDL.h>

REGISTER_SERVICE(DesktopBrowser, IBrowser);

void DesktopBrowser::OpenURL(std::string_view address) {
    if (!address.starts_with("https://") && !address.starts_with("http://") && !address.starts_with("mailto:"))
        return Log::Warning("Refused to open \"{}\"", address);
    // Listeners hear of an accepted address even when there is no video to open it with.
    Opened.Invoke(address);
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_OpenURL(std::string(address).c_str()) != 0)
        Log::Warning("Could not open {}: {}", address, SDL_GetError());
}
