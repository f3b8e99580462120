/*
 * Keeps a bundle as a file named after its hash, in a folder named after the bundle. Dropping or
 * replacing a bundle therefore means deleting its folder, without knowing which hash is there.
 * `Store` clears that folder before writing and again if the writing fails.
 */
#include "assets/core/BundleDownloads.h"

#include "data/saving/PersistentPathTerminator.h"
#include "engine/base/Log.h"
#include "engine/base/TypeId.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/PersistentFolder.h"

namespace {

/// Never empty, never "..", and different for different texts.
std::string AsFileName(std::string_view text) {
    // A lone "%" cannot clash with an escape, which has two hex digits after it.
    std::string name = text.empty() ? "%" : "";
    for (const unsigned char c : text) {
        const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        // So "a.b" becomes "a%2eb" and ".." becomes "%2e%2e". The "%" is itself escaped, as "%25",
        // which keeps different texts apart.
        name += isPlain ? std::string(1, static_cast<char>(c)) : Format("%{:02x}", c);
    }
    return name;
}

} // namespace

// Forgetting the player forgets the downloaded bundles too.
RUN_AT_STARTUP(PersistentPathTerminator::AddCache([](IFileSystem& files, const PersistentFolder& folder) {
    BundleDownloads(files, folder).ClearCache();
}));

BundleDownloads::BundleDownloads(IFileSystem& files, const PersistentFolder& folder)
    : _files(files), _root(folder.PathOf("bundle-cache")) {}

std::string BundleDownloads::FolderOf(std::string_view name) const {
    return _root + "/" + AsFileName(name);
}

std::string BundleDownloads::PathOf(std::string_view name, std::string_view hash) const {
    return FolderOf(name) + "/" + AsFileName(hash);
}

bool BundleDownloads::IsVersionCached(std::string_view name, std::string_view hash) const {
    // Tells that the file is there, not that its content is whole.
    return _files.Exists(PathOf(name, hash));
}

void BundleDownloads::Store(std::string_view name, std::string_view hash, std::string_view bytes) const {
    ClearAllCachedVersions(name);
    try {
        // Not flushed, which would stall the frame: the checksum catches a file that was cut short.
        _files.CreateFolder(FolderOf(name));
        _files.Write(PathOf(name, hash), bytes);
    } catch (const FileError& error) {
        Log::Warning("A downloaded bundle was not kept: {}", error.what());
        // A half-written file would otherwise count as cached.
        ClearAllCachedVersions(name);
    }
}

bool BundleDownloads::ClearAllCachedVersions(std::string_view name) const {
    try {
        _files.Delete(FolderOf(name));
        return true;
    } catch (const FileError&) {
        return false;
    }
}

void BundleDownloads::ClearCache() const {
    _files.Delete(_root);
}
