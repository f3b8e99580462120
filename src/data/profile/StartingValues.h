#pragma once

#include "engine/di/Inject.h"

#include <cstdint>

class ConfigManifestService;
class Library;
class Preferences;

/// What a new profile gets once its test groups are known. The device remembers that they are owed, so they arrive
/// even if the first start is cut short.
class StartingValues {
public:
    /// The table's coins, unless the server names others.
    static int64_t Coins(const Library& library);

    bool AreOwed() const;
    void Owe();
    /// For a profile that has been played elsewhere, and now takes the new one's place.
    void Waive();
    /// Writes them into the wallet; false if there is none.
    bool Apply();
    /// The profile has reached the disk, and with it any values that were applied.
    void OnProfileSaved();

private:
    Inject<Library> _library;
    Inject<Preferences> _preferences;
    Inject<ConfigManifestService> _configManifestService;
    bool _applied = false;
};
