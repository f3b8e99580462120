/*
 * Registers both components and creates the board's wrapper on the first request; the board itself
 * is made later, by the wrapper's getters.
 */
#include "game/match/board/UiRoot.h"

#include "game/match/board/Pairtile.h"
#include "game/match/board/ResourcesUI.h"

REGISTER_COMPONENT(Popups);
REGISTER_COMPONENT(UiRoot);

IUI<Pairtile>& Popups::Pairtile() {
    if (!_pairtile)
        _pairtile = std::make_unique<ResourcesUI<::Pairtile>>("Blueprints/Windows/Pairtile", Object(), *_templates);
    return *_pairtile;
}
