/*
 * Loads the sprite named in the markup whenever the image is enabled, without waiting for it
 * there.
 */
#include "assets/holders/CataloguedAtlasImage.h"

#include "engine/base/Markup.h"

REGISTER_COMPONENT(CataloguedAtlasImage);

void CataloguedAtlasImage::Configure(const Markup& markup) {
    Image::Configure(markup);
    markup.Read("address", Address);
}

void CataloguedAtlasImage::OnEnable() {
    Image::OnEnable();
    LoadSprite();
}

Async<> CataloguedAtlasImage::LoadSprite() {
    // A null result, from an unknown atlas or a failed load, leaves the image's present sprite in
    // place.
    if (SpritePtr sprite = co_await CataloguedSpriteAtlasRefHolder::LoadSprite(&Address))
        SetSprite(std::move(sprite));
}
