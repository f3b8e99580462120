#pragma once

class JsonMapper;

struct SavedSettings {
    bool Music = false;
    bool Sfx = false;
    bool Vibration = false;
    /// The three switches have been taken over from the `LocalCache`, which held them before.
    bool MigratedSoundSettings = false;

    void Map(JsonMapper& m);
};
