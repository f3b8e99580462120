#pragma once

#include "engine/json/Json.h"

class IFileSystem;
class PersistentFolder;

/// A few named values that stay on this device. Every change is saved at once; a save that fails is logged.
class Preferences {
public:
    Preferences(IFileSystem& files, const PersistentFolder& folder);

    bool HasKey(std::string_view key) const { return _values.Has(key); }
    int GetInt(std::string_view key, int fallback = 0) const { return _values[key].TryInt(fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return _values[key].TryFloat(fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, value); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

private:
    void Set(std::string_view key, Json value);
    void Save();

    IFileSystem& _files;
    std::string _path;
    Json _values = Json::Object();
};
