#pragma once

#include "game/altbuilding/characters/ChapterCharacterSelectorWindow.h"
#include "ui/windows/WiredController.h"

class ChapterService;

/// Asks who the player wants to be in a chapter. Its parameter is the chapter's id, as an `int`.
class ChapterCharacterSelectorController final : public WiredController<ChapterCharacterSelectorViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::ChapterCharacterSelector; }
    void Open(const std::any& parameters) override;

private:
    void OnWindowBound() override;
    void OnClose() override;
    void OnCharacterSelected(const CharacterPreviewViewData& preview);

    Inject<ChapterService> _chapterService;
};
