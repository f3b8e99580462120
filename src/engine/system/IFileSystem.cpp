#include "engine/system/IFileSystem.h"

std::optional<std::string> IFileSystem::TryRead(const std::string& path) const {
    // A missing file is answered without the exception: the start tries several, and each exception reads the
    // program's unwinding tables into memory.
    if (!Exists(path))
        return std::nullopt;
    try {
        return Read(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void IFileSystem::WriteAtomically(const std::string& path, std::string_view bytes, FileAccess access) {
    const bool isPrivate = access == FileAccess::Private;
    // Most files of a save hold what they held before, and a draft costs two flushes and a rename: a file that
    // already holds these bytes is left alone. Its bytes reached the disk before the rename that put them there.
    if (const std::optional<std::string> held = TryRead(path); held && *held == bytes) {
        if (isPrivate)
            MakePrivate(path);
        return;
    }
    const std::string draft = path + ".new";
    try {
        if (isPrivate) {
            // Empty while anybody else may still open it; the rename keeps its rights.
            Write(draft, {});
            MakePrivate(draft);
        }
        Write(draft, bytes);
        Flush(draft);
        Rename(draft, path);
    } catch (const FileError&) {
        // On a full disk the draft holds space that the next attempt needs.
        if (Exists(draft))
            Delete(draft);
        throw;
    }
}
