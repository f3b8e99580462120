#pragma once

#include "assets/holders/CataloguedSpriteAtlasRefHolder.h"
#include "engine/ui/Image.h"

/// `<CataloguedAtlasImage address="playroom/wall" size="400"/>`: an image that does not hold up the frame for its
/// atlas.
class CataloguedAtlasImage : public Image {
public:
    CataloguedSpriteReference Address;

protected:
    void Configure(const Markup& markup) override;
    void OnEnable() override;

private:
    Async<> LoadSprite();
};
