#pragma once

#include <string>

/// Where this install keeps the keys of the secrets that lie in its data folder: apart from it, in the user's
/// configuration directory, so that a copy of the data folder alone holds no secret in a usable form.
class KeyFolder {
public:
    /// An empty `path` means the folder "pairtile-keys" in the user's configuration directory.
    explicit KeyFolder(std::string path);

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};
