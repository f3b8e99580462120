/*
 * Makes a sprite of a whole texture, whose pixel dimensions give both the region and the natural
 * size.
 */
#include "engine/render/Sprite.h"

SpritePtr Sprite::Whole(std::shared_ptr<Texture> texture, std::string name) {
    if (!texture)
        return nullptr;
    const PixelRect all{0, 0, texture->Width(), texture->Height()};
    const Vec2 size{static_cast<float>(all.Width), static_cast<float>(all.Height)};
    return std::make_shared<Sprite>(Sprite{std::move(name), std::move(texture), all, size});
}
