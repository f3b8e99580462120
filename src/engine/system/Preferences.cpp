/*
 * Holds the preferences as one JSON object in memory, read once at construction. Getters look only
 * there; a change updates the object first and then rewrites the whole file. `files` is kept by
 * reference and must outlive this object.
 */
#include "engine/system/Preferences.h"

#include "engine/base/Log.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/PersistentFolder.h"

Preferences::Preferences(IFileSystem& files, const PersistentFolder& folder)
    : _files(files), _path(folder.PathOf("preferences.json")) {
    const auto text = _files.TryRead(_path);
    if (!text)
        return;
    if (auto saved = Json::TryParse(*text); saved && saved->IsObject())
        _values = std::move(*saved);
    else
        Log::Warning("The preferences in {} are damaged and start afresh", _path);
}

// A value of another type, such as a number, gives the fallback too.
std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return _values[key].IsString() ? _values[key].TryString() : std::string(fallback);
}

void Preferences::DeleteKey(std::string_view key) {
    if (_values.Remove(key))
        Save();
}

void Preferences::DeleteAll() {
    _values = Json::Object();
    Save();
}

void Preferences::Set(std::string_view key, Json value) {
    _values.Set(key, std::move(value));
    Save();
}

void Preferences::Save() {
    try {
        _files.WriteAtomically(_path, _values.ToText());
    } catch (const FileError& error) {
        // The change stays in memory, so the next successful save includes it.
        Log::Error("The preferences were not saved: {}", error.what());
    }
}
