#pragma once

#include "game/altbuilding/chapters/ChaptersWindow.h"
#include "ui/windows/WiredController.h"

class AlertController;
class ChapterService;
class StoryService;
class UniversalRefHolder;

/// Shows the chapters, and takes the player to one of them.
class ChaptersController final : public WiredController<ChaptersWindowViewData> {
public:
    static constexpr const char* EventChapterActionButtonPressed = "ACTION BUTTON";

    /// With `true` the player can only go on to the next chapter.
    void Open(const std::any& parameters) override;

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Chapters; }
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;

    Async<> RefocusInNextFrame();
    void SetChapterPreview(int chapter);
    void OnChapterPressed(const ChapterItemViewData& item);
    void OnActionButtonPressed();
    Async<> LoadNextChapter(int chapter);

    Inject<ChapterService> _chapterService;
    Inject<StoryService> _storyService;
    Inject<UniversalRefHolder> _assets;
    Inject<AlertController> _alerts;
    int _selectedChapterId = 0;
    /// Its story follows this window.
    std::optional<int> _unlockedChapter;
    bool _onlyUnlockMode = false;
    ChaptersWindowViewData _state;
};
