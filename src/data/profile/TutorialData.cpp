/*
 * Binds the tutorials' finished flags and versions to JSON.
 */
#include "data/profile/TutorialData.h"

#include "engine/json/JsonFields.h"

void TutorialData::Map(JsonMapper& m) {
    MAP_FIELDS(m, Finished, FinishedTol, Version, VersionTol);
}
