/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A fresh folder that goes away with all that it holds.
class TempFolder {
public:
    TempFolder() {
        // Replaces the X's in `_path` itself, so the member holds the real name afterwards.
        if (!mkdtemp(_path.data()))
            throw std::runtime_error("Cannot create " + _path);
    }
    ~TempFolder() {
        std::error_code ignored;
        // The error code keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path = std::filesystem::temp_directory_path() / "pairtile-XXXXXX";
};
