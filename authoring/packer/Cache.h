#pragma once

#include "authoring/packer/File.h"

#include <optional>

namespace packer {

/// The products of earlier jobs, by the digest of all that went into them. Checkouts and presets share it.
class Cache {
public:
    /// Forgets what has not been used for a fortnight.
    explicit Cache(std::filesystem::path folder);

    std::optional<Files> Find(const std::string& key) const;
    /// Returns the same files, now backed by the disk instead of memory.
    Files Store(const std::string& key, const Files& products) const;

private:
    std::filesystem::path _folder;
};

} // namespace packer
