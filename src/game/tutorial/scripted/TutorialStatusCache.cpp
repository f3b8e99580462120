/*
 * Names the fields under which the step cache and its two lists map to JSON.
 */
#include "game/tutorial/scripted/TutorialStatusCache.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(TutorialStepCache, Step, Status, TotalPlaySecondsStart, TotalPlaySecondsEnd)
JSON_FIELDS(TutorialStatusCacheLists, Main, Tol)

void TutorialStatusCache::Map(JsonMapper& m) {
    m(KeyData, Lists);
}
