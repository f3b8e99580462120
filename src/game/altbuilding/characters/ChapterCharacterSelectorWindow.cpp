/*
 * Fills a character's card with its title and its icon, and registers the components of the
 * character window.
 */
#include "game/altbuilding/characters/ChapterCharacterSelectorWindow.h"

#include "engine/ui/Label.h"
#include "game/altbuilding/characters/ChapterCharacterSelectorController.h"

REGISTER_COMPONENT(CharacterPreviewView);
REGISTER_COMPONENT(CharacterPreviewGroupView);
REGISTER_COMPONENT(ChapterCharacterSelectorWindow);

// Label is a complete type here, while the header only declares it.
CharacterPreviewView::CharacterPreviewView() = default;

void CharacterPreviewView::Render() {
    _title->SetText(State.Title);
    _icon->SetState(State.IconData);
}
