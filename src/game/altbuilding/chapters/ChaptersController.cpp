/*
 * Shows the chapters as a list with a preview of one, and lets the player unlock or switch to it.
 * Opening fills the list and picks the focus, a press on an item changes the preview, and the
 * action button asks ChapterService to change to _selectedChapterId. If that succeeds, the
 * chapter's bundles are loaded behind a loading view, between the changing and the changed signal.
 * A newly unlocked chapter is remembered until the window closes, when its story is queued.
 */
#include "game/altbuilding/chapters/ChaptersController.h"

#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/altbuilding/assets/UniversalRefHolder.h"
#include "game/altbuilding/services/ChapterService.h"
#include "game/altbuilding/story/StoryService.h"
#include "shell/alerts/AlertController.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(ChaptersController);
REGISTER_WINDOW_KIND(Chapters, {.PopupRank = 115, .BackCloses = false, .TapOutsideCloses = false});

namespace {

// Marks the extra entry after the real chapters, so no real chapter may have this id.
// SetChapterPreview catches it before looking for a config.
constexpr int ComingSoonId = 999;

} // namespace

void ChaptersController::Open(const std::any& parameters) {
    // Null if the parameter is missing or not a bool, which means the normal mode.
    const bool* onlyUnlock = std::any_cast<bool>(&parameters);
    _onlyUnlockMode = onlyUnlock && *onlyUnlock;
    WiredController::Open(parameters);
}

void ChaptersController::OnWindowBound() {
    AutomateThroughWindow();
    On(ChapterItemView::EventSelected, &ChaptersController::OnChapterPressed);
    On(EventChapterActionButtonPressed, &ChaptersController::OnActionButtonPressed);
    On("CLOSE", &ChaptersController::Dismiss);
}

void ChaptersController::OnOpen() {
    const auto chapters = _chapterService->GetAllChapterConfig();
    if (chapters.empty())
        return;
    _state.Items.clear();
    for (const auto& row : chapters)
        _state.Items.push_back(
            {row->Name, !_chapterService->IsChapterUnlocked(row->ChapterId), row->ChapterId, row->Icon});
    _state.Items.push_back({.Title = "999", .Locked = true, .ChapterId = ComingSoonId, .ComingSoonMode = true});

    // The chapter waiting to be unlocked comes first, then the current one, then chapter 1.
    const int focus = _chapterService->GetChapterToUnlock().value_or(_chapterService->GetCurrentChapter().value_or(1));
    SetChapterPreview(focus);
    const auto focused = std::ranges::find(_state.Items, focus, &ChapterItemViewData::ChapterId);
    // A position in the list, not an id: with chapters listed from 1 upward, a focus on chapter 3
    // gives index 2.
    _state.FocusIndex = static_cast<int>(focused - _state.Items.begin());
    _state.CloseButtonDisabled = _onlyUnlockMode;
    _state.LoadingViewData->SetShown(false);
    // Meant for a single update. It is cleared right after SetState, so that later updates, such
    // as a press on an item, do not repeat it; Refocus works the same way.
    _state.SetGroupView = true;
    SetState(_state);
    _state.SetGroupView = false;
    RefocusInNextFrame();
}

/// The list has its size only then.
Async<> ChaptersController::RefocusInNextFrame() {
    co_await NextFrame();
    _state.Refocus = true;
    SetState(_state);
    _state.Refocus = false;
}

void ChaptersController::OnClose() {
    // The exchange makes sure the story is queued once per unlock. Switching to a chapter that was
    // already unlocked leaves the field empty and queues nothing.
    if (const std::optional<int> chapter = std::exchange(_unlockedChapter, std::nullopt))
        _storyService->TryQueueStory({.LocationAddress{.Chapter = *chapter}}, TriggerType::ChapterStart, true);
}

void ChaptersController::SetChapterPreview(int chapter) {
    if (chapter == ComingSoonId) {
        _state.FocusOnComingSoon = true;
        return;
    }
    const auto row = _chapterService->GetChapterConfig(chapter);
    if (!row)
        return Log::Error("hmm");
    _selectedChapterId = chapter;
    _state.FocusOnComingSoon = false;
    const bool unlocked = _chapterService->IsChapterUnlocked(chapter);
    const bool next = _chapterService->CanChapterBeUnlocked(chapter) && _chapterService->IsChapterAvailable(chapter);
    // Exactly one of Locked, UnLocked and ToBeUnlocked is true, because an unlocked chapter is
    // never offered for unlocking again. IsActiveChapter is false while there is no current
    // chapter.
    _state.ChapterPreview = {.Title = row->Name,
                             .Text = row->Description,
                             .Locked = !unlocked && !next,
                             .UnLocked = unlocked,
                             .ToBeUnlocked = next && !unlocked,
                             .IsActiveChapter = chapter == _chapterService->GetCurrentChapter(),
                             .ActionButtonData{EventChapterActionButtonPressed},
                             .AssetImageData = row->PromoImage};
}

void ChaptersController::OnChapterPressed(const ChapterItemViewData& item) {
    if (_onlyUnlockMode)
        return;
    SetChapterPreview(item.ChapterId);
    SetState(_state);
}

void ChaptersController::OnActionButtonPressed() {
    using enum ChapterService::ChapterChangeError;
    // The loading view is enabled only while LoadNextChapter is at work, so a second press during
    // a load is ignored.
    if (!_state.LoadingViewData->Disabled)
        return;
    switch (_chapterService->ChangeChapter(_selectedChapterId)) {
    case SuccessUnlocked:
        // An unlock does all that a plain switch does, and first takes the unlock offer off the
        // preview and notes the chapter for OnClose.
        _state.ChapterPreview.ToBeUnlocked = false;
        SetState(_state);
        _unlockedChapter = _selectedChapterId;
        [[fallthrough]];
    case Success: LoadNextChapter(_selectedChapterId); return;
    case NotAvailable: return _alerts->ShowAlert("Chapter is not available yet", AlertType::Error);
    case CannotUnlock:
        return _alerts->ShowAlert("Complete previous chapters to unlock " + _state.ChapterPreview.Title,
                                  AlertType::Error);
    case AlreadyOnChapter: return Dismiss();
    }
}

// The window stays open under the loading view until the bundles have loaded or failed. It is
// dismissed before ChapterChangedSignal, so listeners hear of the change after the loading is
// over.
Async<> ChaptersController::LoadNextChapter(int chapter) {
    _signal->Fire(ChapterChangingSignal{chapter});
    _state.LoadingViewData->SetShown(true);
    co_await _assets->LoadChapter(chapter);
    _state.LoadingViewData->SetShown(false);
    Dismiss();
    _signal->Fire(ChapterChangedSignal{chapter});
}
