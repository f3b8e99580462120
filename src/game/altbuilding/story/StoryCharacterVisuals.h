#pragma once

#include "assets/game/SpriteSheetResourceLoader.h"
#include "engine/base/Math.h"
#include "engine/di/Service.h"

class JsonMapper;
class Library;

/// A row of "AltBuilding/StoryCharacterData".
struct StoryCharacterData {
    int ID = 0;
    int CharId = 0;
    std::string Prefix;
    std::string Name;
    /// Stands for the name when several speak at once.
    std::string Tag;
    Color NameColor{1, 1, 1, 1};

    void Map(JsonMapper& m);
};

struct CharacterPose {
    int CharacterId = 0;
    int PoseId = 0;

    bool operator==(const CharacterPose&) const = default;
    void Map(JsonMapper& m);
};

/// `Sprite` is a name in the atlas "cast", here and below.
struct CharacterPoseVisual {
    CharacterPose Pose;
    std::string Sprite;

    void Map(JsonMapper& m);
};

struct CharacterIconVisual {
    int CharacterId = 0;
    std::string Sprite;

    void Map(JsonMapper& m);
};

/// The packer writes it from the cast, and the `Library` serves it.
struct StoryCharacterSettings {
    std::vector<CharacterPoseVisual> Poses;
    std::vector<CharacterIconVisual> Icons;

    void Map(JsonMapper& m);
};

enum class CharacterSpriteType { Main, Icon };

/// How the people of the story look, and what they are called. Every answer is empty for a stranger.
class StoryCharacterVisuals final {
public:
    SpritePtr GetCharacterSprite(CharacterSpriteType type, int characterId, int poseId = 0) const;
    std::optional<std::string> GetCharacterName(int characterId) const;
    std::optional<std::string> GetCharacterTag(int characterId) const;
    std::optional<Color> GetCharacterNameColor(int characterId) const;

private:
    Inject<Library> _library;
    Inject<SpriteSheetResourceLoader> _loader;
};
