/*
 * Reads and writes a text by the kind of its path, through the resources or the file system.
 */
#include "data/pipelines/StoredText.h"

#include "engine/system/IFileSystem.h"
#include "engine/system/Resources.h"

#include <utility>

StoredText::StoredText(const Resources& resources, IFileSystem& files, KilnPath path)
    : _resources(&resources), _files(&files), _path(std::move(path)) {}

std::optional<std::string> StoredText::Read() const {
    if (_path.Type == ResourceType::Resources)
        return _resources->TryLoad(_path.Path);
    if (_path.IsFile() && _files->Exists(_path.Path))
        return _files->Read(_path.Path);
    // The kind `None` ends here without touching either pointer, which matters because both are
    // null in a default object.
    return std::nullopt;
}

void StoredText::Write(std::string_view text) const {
    if (!_path.IsFile())
        throw FileError("Only a file can be written, which \"" + _path.Path + "\" is not");
    _files->WriteAtomically(_path.Path, text);
}
