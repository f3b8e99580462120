#pragma once

#include "data/records/AltTutorialCache.h"
#include "data/records/Chapter.h"
#include "data/records/LastDialog.h"
#include "data/repositories/NativeRepository.h"

#include <memory>

/// The player's progress in building. It is `ProfileData::AltBuildingData`; the `Library` does not serve it.
struct AltPlayerData {
    NativeRepository<std::shared_ptr<Chapter>, int> Chapters{&Chapter::ChapterId};
    ::LastDialog LastDialog;
    AltTutorialCache Tutorial;
    int ClaimedFameLevel = 0;

    void Map(JsonMapper& m);
};
