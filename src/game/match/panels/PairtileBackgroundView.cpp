/*
 * Loads the two pictures of a chapter's background from that chapter's atlas and sets them on
 * their images.
 */
#include "game/match/panels/PairtileBackgroundView.h"

#include "assets/holders/CataloguedSpriteAtlasRefHolder.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(PairtileBackgroundView);

PairtileBackgroundView::PairtileBackgroundView() = default;

Async<> PairtileBackgroundView::LoadBackground(int chapter) {
    using Holder = CataloguedSpriteAtlasRefHolder;
    // Chapter 3 needs the atlas "match_background_3" with the sprites "background_top_3" and
    // "background_bot_3".
    const std::string atlas = Format("match_background_{}", chapter);
    const SpritePtr top = co_await Holder::LoadSprite({atlas, Format("background_top_{}", chapter)});
    const SpritePtr bottom = co_await Holder::LoadSprite({atlas, Format("background_bot_{}", chapter)});
    // Checked only after both loads, so a new top never joins an old bottom.
    if (!top || !bottom)
        Fail("there is no level background {}", chapter);
    _backgroundTop->SetSprite(top);
    _backgroundBottom->SetSprite(bottom);
}
