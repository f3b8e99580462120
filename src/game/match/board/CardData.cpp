/*
 * Dresses one board object to match the rules' description of it. `SetVisual` reduces the data to
 * a `CardVisual`, then scales or sizes the large objects, or lets `ShowCard` switch the image
 * layers of a card. `TakeOver` passes the right to move the card from one animation to the next.
 */
#include "game/match/board/CardData.h"

#include "assets/holders/CataloguedSpriteAtlasRefHolder.h"
#include "core/math/Rounding.h"
#include "game/match/board/BoardLayout.h"
#include "game/match/panels/CurtainsView.h"
#include "game/match/records/MatchItem.h"

REGISTER_COMPONENT(CardData);

namespace {

/// The board has loaded the atlas before it deals.
void ShowCardSprite(Image& image, const AssetReferenceAddress& address) {
    // If the atlas has no such sprite, the image keeps the one it had.
    if (SpritePtr sprite = CataloguedSpriteAtlasRefHolder::GetSpriteFromAtlas(address))
        image.SetSprite(std::move(sprite));
}

/// Null for no frame. A bird tile has none: its face says what it is.
const char* FrameSpriteOf(const CardVisual& look) {
    if (look.SpecialType == MatchSpecialType::None || look.Type != BoardEntityType::Card)
        return nullptr;
    if (look.SpecialType == MatchSpecialType::TargetTile) {
        if (look.SpecialId == MatchItem::GoldTile)
            return "tile_frame_gold";
        if (look.SpecialId == MatchItem::CarpetTile)
            return "tile_frame_carpet";
        if (look.SpecialId == MatchItem::BirdTile)
            return nullptr;
    }
    // Reached by cards with some other special type, and by target tiles whose id is none of the
    // three above.
    return "tile_special";
}

} // namespace

void CardData::SetVisual(const CardVisualData& data) {
    _look = CardVisual::GetVisualState(data);
    // Sizes are counted in cells of half a card: 3 by 2 cells are 1.5 by 1 cards. Blinds keep the
    // exact size, the others use the rounded one.
    const Vec2 inCards = Vec2{static_cast<float>(data.SizeX), static_cast<float>(data.SizeY)} * 0.5f;
    const int columns = RoundToInt(inCards.X), rows = RoundToInt(inCards.Y);
    const Vec2 inWholeCards{static_cast<float>(columns), static_cast<float>(rows)};

    switch (_look.SpecialType) {
    case MatchSpecialType::Oscar: Visual().SetScale({inWholeCards.X, inWholeCards.Y, 1}); break;
    case MatchSpecialType::Curtain:
        Visual().SetSize(BoardLayout::CardSize * inWholeCards);
        Object().RequireComponent<CurtainsView>().SetSize(columns, rows);
        break;
    case MatchSpecialType::Blinds:
        _fullSize = BoardLayout::CardSize * inCards;
        // `_fullSize` must be set before this, and what has been rolled up is taken off, so a
        // redraw does not unroll the blinds.
        Visual().SetSize(RestingSize());
        break;
    // The id comes from `data`, since `_look` has lost it if the card is covered. A covered object
    // of any special type also ends up here, because its look has the type `None`.
    default: VisualId = data.VisualId; ShowCard();
    }
}

void CardData::ShowCard() {
    OverlayImage->SetEnabled(!_look.Has(CardVisual::Interactable));
    BackgroundImage->SetEnabled(_look.Has(CardVisual::Background));
    ShowCardSprite(*BackgroundImage,
                   {CardVisual::Atlas, _look.Has(CardVisual::Display) ? "tile_active" : "tile_locked"});

    const char* frame = FrameSpriteOf(_look);
    SpecialImage->SetEnabled(frame != nullptr);
    if (frame)
        ShowCardSprite(*SpecialImage, {CardVisual::Atlas, frame});

    VisualImage->SetEnabled(_look.Has(CardVisual::Display));
    if (const auto icon = _look.GetCardIconAddress())
        ShowCardSprite(*VisualImage, *icon);
    // Undoes any scale that was left on the visual.
    Visual().SetUniformScale(1);
}

CancellationToken CardData::TakeOver() {
    // The new source is in place before the old one is cancelled, so the token handed out below is
    // a live one. It lasts until the next call.
    std::exchange(_mover, {}).Cancel();
    return _mover.Token();
}

Wait CardData::Play(std::string_view clip) {
    Animation->Play(clip);
    // The wait is timed by the clip's length, so it does not notice if another clip is started
    // meanwhile.
    return Delay(Animation->ClipLength(clip));
}
