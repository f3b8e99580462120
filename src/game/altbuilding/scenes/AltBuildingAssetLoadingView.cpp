/*
 * Keeps a cover and a notice over the scene while the current chapter's assets load. Render and
 * Update both ask LoadingStage and pass the answer to ShowStage, which remembers the chapter once
 * it is loaded; from then on Update returns early. Update alone counts the seconds and sends the
 * event, so a chapter that Render already finds loaded is not reported.
 */
#include "game/altbuilding/scenes/AltBuildingAssetLoadingView.h"

#include "economy/telemetry/EventQueueEvents.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/json/JsonMapper.h"
#include "game/altbuilding/assets/UniversalRefHolder.h"
#include "net/telemetry/EventQueue.h"

#include <cmath>

REGISTER_COMPONENT(AltBuildingAssetLoadingView);

AltBuildingAssetLoadingView::Stage AltBuildingAssetLoadingView::LoadingStage() const {
    const int chapter = State->CurrentChapter;
    if (chapter == -1)
        return Stage::NoChapter;
    // A chapter's first look is enough: what is built later loads under the player's eyes.
    if (chapter == _loadedChapter)
        return Stage::Loaded;
    // The blueprints are tested by themselves first, because they alone decide whether the cover
    // may go.
    UniversalRefHolder::Uris uris;
    UniversalRefHolder::GetLocationBlueprints(chapter, uris);
    if (!_universalRefHolder->AreUrisLoaded(uris))
        return Stage::Locations;
    UniversalRefHolder::GetChapterAnimUris(chapter, uris);
    _universalRefHolder->GetPlayerChapterUris(chapter, uris);
    return _universalRefHolder->AreUrisLoaded(uris) ? Stage::Loaded : Stage::Decorations;
}

void AltBuildingAssetLoadingView::ShowStage(Stage stage) {
    // Relies on the order of the enum: NoChapter and Locations keep the cover, Decorations leaves
    // just the notice.
    _loadingScreenView->SetActive(stage <= Stage::Locations);
    _loadingTextView->SetActive(stage != Stage::Loaded);
    if (stage == Stage::Loaded) {
        _loadedChapter = State->CurrentChapter;
        _seconds = 0;
    }
}

void AltBuildingAssetLoadingView::Render() {
    ShowStage(LoadingStage());
}

void AltBuildingAssetLoadingView::Update() {
    ObjectUIView::Update();
    if (!State || State->CurrentChapter == -1 || State->CurrentChapter == _loadedChapter)
        return;
    _seconds += Time::Delta();
    const Stage stage = LoadingStage();
    // Must come before ShowStage, which sets the seconds back to zero. They are rounded to
    // hundredths: 2.3456 is sent as 2.35.
    if (stage == Stage::Loaded)
        _eventQueue->Enqueue("chapter-loading",
                             ToJson(EventQueueEvents::ChapterLoading{State->CurrentChapter,
                                                                     Format("{}", std::round(_seconds * 100) / 100)}));
    ShowStage(stage);
}
