/*
 * Lets the player pick a character for a chapter. Open turns the chapter's character rows into
 * cards and shows the window only if there is at least one. A chosen card is stored through
 * ChapterService, the window is dismissed, and a signal announces the new character. HideUiSignal
 * is fired on opening and again on closing.
 */
#include "game/altbuilding/characters/ChapterCharacterSelectorController.h"

#include "engine/base/Log.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/altbuilding/services/ChapterService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(ChapterCharacterSelectorController);
REGISTER_WINDOW_KIND(ChapterCharacterSelector,
                     {.PopupRank = 135, .BackCloses = false, .TapOutsideCloses = false, .Dimmed = false});

void ChapterCharacterSelectorController::OnWindowBound() {
    On("CHARACTER SELECTED", &ChapterCharacterSelectorController::OnCharacterSelected);
}

void ChapterCharacterSelectorController::Open(const std::any& parameters) {
    // The pointer form of any_cast gives null for an empty or differently typed parameter instead
    // of throwing, so a wrong call just dismisses the window.
    const int* chapter = std::any_cast<int>(&parameters);
    if (!chapter)
        return Dismiss();
    ChapterCharacterSelectorViewData state;
    for (const auto& row : _chapterService->GetCharacterConfigForChapter(*chapter))
        state.CharacterPreviewData.push_back({row->ChapterCharacterAddress, Localize(row->Name),
                                              std::make_shared<SimpleUIAssetImageViewData>(row->Icon, "image")});
    // Checked before the base class opens anything, so a chapter without characters never fires
    // the hiding signal.
    if (state.CharacterPreviewData.empty()) {
        Log::Error("ChapterCharacterSelectorController::No chars found for chapter={}!", *chapter);
        return Dismiss();
    }
    SetState(state);
    WiredController::Open(parameters);
    _signal->Fire(HideUiSignal{.Hide = true});
}

void ChapterCharacterSelectorController::OnCharacterSelected(const CharacterPreviewViewData& preview) {
    Log::Info("{} chosen", preview.Title);
    // Stored before ChapterCharacterChangedSignal goes out, so that the service has been told of
    // the choice by the time listeners react.
    _chapterService->SetChapterCharacter(preview.ChapterCharacterAddress);
    Dismiss();
    _signal->Fire(ChapterCharacterChangedSignal{preview.ChapterCharacterAddress.Character});
}

void ChapterCharacterSelectorController::OnClose() {
    // Open sets Hide to true explicitly, while this one relies on the signal's default values.
    _signal->Fire(HideUiSignal{});
}
