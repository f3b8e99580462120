/*
 * Maps the four saved switches to JSON under their own names.
 */
#include "data/SavedSettings.h"

#include "engine/json/JsonMapper.h"

void SavedSettings::Map(JsonMapper& m) {
    m("Music", Music);
    m("Sfx", Sfx);
    m("Vibration", Vibration);
    m("MigratedSoundSettings", MigratedSoundSettings);
}
