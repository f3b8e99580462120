/*
 * Asks for all the sprites under a path, then picks the one that the key names.
 */
#include "assets/game/SpriteSheetResourceLoader.h"

REGISTER_SERVICE(SpriteSheetResourceLoader);

std::optional<KilnResourceAddress> SpriteSheetResourceLoader::GetAddress(const SpriteSheetAddress& key) {
    if (key.Path.empty())
        return std::nullopt;
    // `LoadAll` goes with FillFromResponse, which searches a whole list of sprites.
    return KilnResourceAddress{.Url = key.Path, .Type = AssetKind::Sprite, .LoadAll = true};
}

std::optional<SpriteSheetSprite> SpriteSheetResourceLoader::FillFromResponse(const IAsyncResourceResponse& response,
                                                                             const SpriteSheetAddress& key) {
    if (const auto* sheet = response.As<std::vector<SpritePtr>>())
        for (const SpritePtr& sprite : *sheet)
            if (sprite->Name == key.SpriteName)
                return SpriteSheetSprite{key, sprite};
    // Reached when the response holds no list or no sprite in it has the name.
    return std::nullopt;
}
