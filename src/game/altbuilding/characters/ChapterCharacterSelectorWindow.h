/*
 * Declares the window that offers a chapter's characters as a group of cards. The controller
 * builds the view data, the window passes its vector to the group, and each card draws one record.
 */
#pragma once

#include "game/altbuilding/config/AltChapterConfig.h"
#include "game/altbuilding/decor/AltAssetImages.h"
#include "ui/views/UIGroupView.h"
#include "ui/windows/WiredWindow.h"

class ChapterCharacterSelectorController;
class Label;

/* The address travels with the card so that a selection can be stored without looking the row up
   again; the card itself draws only the title and the icon. */
struct CharacterPreviewViewData {
    ::ChapterCharacterAddress ChapterCharacterAddress;
    std::string Title;
    std::shared_ptr<SimpleUIAssetImageViewData> IconData;
};

class CharacterPreviewView final : public UIView<CharacterPreviewViewData> {
public:
    CharacterPreviewView();

private:
    void Render() override;

    Child<Label> _title;
    Child<SimpleUIAssetImage> _icon;
};

class CharacterPreviewGroupView final : public UIGroupView<CharacterPreviewViewData> {};

struct ChapterCharacterSelectorViewData {
    std::vector<CharacterPreviewViewData> CharacterPreviewData;
};

class ChapterCharacterSelectorWindow final
    : public WiredWindow<ChapterCharacterSelectorController, ChapterCharacterSelectorViewData> {
    void SetState(const ViewData& state) override { _previews->SetState(state.CharacterPreviewData); }

    Child<CharacterPreviewGroupView> _previews;
};
