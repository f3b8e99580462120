#include "data/saving/PersistentPathTerminator.h"

#include "assets/core/BundleDownloads.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/PersistentFolder.h"
#include "engine/system/Preferences.h"

void PersistentPathTerminator::Delete(IFileSystem& files, const PersistentFolder& folder, Preferences& preferences) {
    for (const std::string& name : files.List(folder.Path())) {
        const std::string path = folder.PathOf(name);
        if (const bool isFolder = files.Exists(path + "/."); !isFolder)
            files.Delete(path);
    }
    BundleDownloads(files, folder).ClearCache();
    preferences.DeleteAll();
}
