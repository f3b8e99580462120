/*
 * Wipes the player's local data in three steps: the files directly in the persistent folder, the
 * subfolders whose cleaners were registered through `AddCache`, and last the preferences.
 */
#include "data/saving/PersistentPathTerminator.h"

#include "engine/system/FolderLock.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/PersistentFolder.h"
#include "engine/system/Preferences.h"

#include <vector>

namespace {

// A static inside a function is built on first use, so a registration during startup cannot come
// before the list exists.
std::vector<PersistentPathTerminator::CacheCleaner>& Caches() {
    static std::vector<PersistentPathTerminator::CacheCleaner> caches;
    return caches;
}

} // namespace

void PersistentPathTerminator::AddCache(CacheCleaner clear) {
    Caches().push_back(clear);
}

void PersistentPathTerminator::Delete(IFileSystem& files, const PersistentFolder& folder, Preferences& preferences) {
    for (const std::string& name : files.List(folder.Path())) {
        if (name == FolderLock::FileName)
            continue;
        const std::string path = folder.PathOf(name);
        // Only a folder has an entry "/." beneath it, which tells folders from files here.
        if (const bool isFolder = files.Exists(path + "/."); !isFolder)
            files.Delete(path);
    }
    for (const CacheCleaner clear : Caches())
        clear(files, folder);
    // An error thrown by an earlier step leaves the preferences as they were.
    preferences.DeleteAll();
}
