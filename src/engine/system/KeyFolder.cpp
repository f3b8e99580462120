/*
 * Picks the key folder: a given path is used as it is, otherwise XDG_CONFIG_HOME if absolute, then
 * HOME, then the working directory.
 */
#include "engine/system/KeyFolder.h"

#include "engine/base/Format.h"

#include <cstdlib>

namespace {

std::string UserConfigDirectory() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        return config;
    if (const char* home = std::getenv("HOME"); home && *home)
        return Format("{}/.config", home);
    return ".";
}

} // namespace

KeyFolder::KeyFolder(std::string path)
    : _path(path.empty() ? Format("{}/pairtile-keys", UserConfigDirectory()) : std::move(path)) {}
