/*
 * Draws the newbie offer's badge from its theme and counts down to its end.
 */
#include "commerce/offers/newbie/NewbieOfferBadgeView.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "engine/base/Markup.h"
#include "engine/di/Service.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/localization/Localization.h"

REGISTER_SERVICE(NewbieOfferSettings);
REGISTER_COMPONENT(NewbieOfferBadgeView);

void NewbieOfferBadgeView::Render() {
    const NewbieOfferSettings& theme = State.Theme;
    // Without an icon the image keeps the sprite it has.
    if (const auto icon = _spriteLoader->GetOrLoadSync(theme.BadgeIcon))
        _icon->SetSprite(icon->Sprite);
    _title->SetText(Localize(theme.Title, theme.Title1Color, theme.Title2Color));
    // A colour text that cannot be converted leaves the background as it is.
    if (Color color; Markup::Convert(theme.BadgeColor, color))
        _iconBackground->SetColor(color);
}

void NewbieOfferBadgeView::Update() {
    UIView::Update();
    _countdown.Update(State.TimeEnd);
}
