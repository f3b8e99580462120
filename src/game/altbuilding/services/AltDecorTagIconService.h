#pragma once

#include "assets/game/SpriteSheetResourceLoader.h"
#include "engine/di/Service.h"

class JsonMapper;
class Library;

/// A row of "AltBuilding/DecorTagIcons".
struct AltDecorTagIconConfig {
    int ID = 0;
    std::string Tag;
    SpriteSheetAddress Address;

    void Map(JsonMapper& m);
};

class AltDecorTagIconService final {
public:
    /// Null for an unknown tag, and while its sprite is not loaded.
    SpritePtr GetDecorTagIconSprite(const std::string& tag) const;

private:
    Inject<Library> _library;
    Inject<SpriteSheetResourceLoader> _loader;
};
