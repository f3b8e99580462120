#pragma once

#include "data/pipelines/KilnPath.h"

#include <optional>
#include <string>
#include <string_view>

class IFileSystem;
class Resources;

/// A location together with the means to reach it. The default one is nowhere.
class StoredText {
public:
    StoredText() = default;
    StoredText(const Resources& resources, IFileSystem& files, KilnPath path);

    const KilnPath& Path() const { return _path; }
    /// Nothing when there is no such text. Throws when there is, but it cannot be read.
    std::optional<std::string> Read() const;
    /// A failure throws, and leaves the old text whole.
    void Write(std::string_view text) const;

private:
    const Resources* _resources = nullptr;
    IFileSystem* _files = nullptr;
    KilnPath _path;
};
