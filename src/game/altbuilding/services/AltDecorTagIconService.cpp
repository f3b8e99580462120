/*
 * Looks up the row for a tag and returns its sprite if the loader already has it.
 */
#include "game/altbuilding/services/AltDecorTagIconService.h"

#include "data/Library.h"
#include "engine/json/JsonMapper.h"

REGISTER_SERVICE(AltDecorTagIconService);

void AltDecorTagIconConfig::Map(JsonMapper& m) {
    // Path and SpriteName lie flat in the row and fill the nested Address.
    m("Path", Address.Path);
    m("SpriteName", Address.SpriteName);
    m("Tag", Tag);
}

SpritePtr AltDecorTagIconService::GetDecorTagIconSprite(const std::string& tag) const {
    const auto row = _library->Get<AltDecorTagIconConfig, std::string>(tag);
    const auto loaded = row ? _loader->IsLoadedAndSuccess(row->Address) : std::nullopt;
    return loaded ? loaded->Sprite : nullptr;
}
