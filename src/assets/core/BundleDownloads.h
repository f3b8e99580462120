#pragma once

#include <string>
#include <string_view>

class IFileSystem;
class PersistentFolder;

/// The downloaded bundles on the device, by name and hash. No name or hash leads out of their folder, and trouble with
/// the disk only means that a bundle is downloaded again.
class BundleDownloads {
public:
    BundleDownloads(IFileSystem& files, const PersistentFolder& folder);

    std::string PathOf(std::string_view name, std::string_view hash) const;
    bool IsVersionCached(std::string_view name, std::string_view hash) const;
    /// Replaces every other version.
    void Store(std::string_view name, std::string_view hash, std::string_view bytes) const;
    bool ClearAllCachedVersions(std::string_view name) const;
    /// Throws `FileError`.
    void ClearCache() const;

private:
    std::string FolderOf(std::string_view name) const;

    IFileSystem& _files;
    std::string _root;
};
