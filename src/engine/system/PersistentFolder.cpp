/*
 * Settles where saved games go and proves at construction that files can be made there. `Resolve`
 * runs first, outside the `try`, so its error for a missing home directory reaches the caller with
 * the advice added only once. Failures of the folder or the probe are wrapped with the path and
 * the cause.
 */
#include "engine/system/PersistentFolder.h"

#include "engine/base/Format.h"
#include "engine/system/IFileSystem.h"

#include <cstdlib>

namespace {

constexpr std::string_view DataFolderAdvice = "Choose a folder for saved games with --data-dir.";

std::string UserDataDirectory() {
    // A relative value is passed over, as the XDG rules ask.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return data;
    if (const char* home = std::getenv("HOME"); home && *home)
        return Format("{}/.local/share", home);
    throw FileError(Format("There is no home directory. {}", DataFolderAdvice));
}

} // namespace

PersistentFolder::PersistentFolder(IFileSystem& files, std::string path, std::string_view name)
    : _path(Resolve(std::move(path), name)) {
    try {
        files.CreateFolder(_path);
        // The probe is empty, so that a full disk does not keep the game from starting.
        const std::string probe = PathOf(".writable");
        files.Write(probe, "");
        files.Delete(probe);
    } catch (const FileError& error) {
        throw FileError(Format("The game cannot save in {} ({}). {}", _path, error.what(), DataFolderAdvice));
    }
}

std::string PersistentFolder::Resolve(std::string path, std::string_view name) {
    return path.empty() ? Format("{}/{}", UserDataDirectory(), name) : std::move(path);
}

std::string PersistentFolder::PathOf(std::string_view name) const {
    // Both "a" and "/a" give "<folder>/a".
    return Format("{}{}{}", _path, name.starts_with('/') ? "" : "/", name);
}
