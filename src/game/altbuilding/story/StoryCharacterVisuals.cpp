/*
 * Answers what a story character looks like and is called. Sprite names come from the settings
 * object in the `Library` and are loaded from the atlas; name, tag and colour come from the
 * character's own row. A failed lookup gives a null sprite or an empty optional, so the caller
 * picks the fallback.
 */
#include "game/altbuilding/story/StoryCharacterVisuals.h"

#include "data/Library.h"
#include "engine/base/Markup.h"
#include "engine/json/JsonFields.h"

REGISTER_SERVICE(StoryCharacterVisuals);

JSON_FIELDS(CharacterPose, CharacterId, PoseId)
JSON_FIELDS(CharacterPoseVisual, Pose, Sprite)
JSON_FIELDS(CharacterIconVisual, CharacterId, Sprite)
JSON_FIELDS(StoryCharacterSettings, Poses, Icons)

void StoryCharacterData::Map(JsonMapper& m) {
    MAP_FIELDS(m, CharId, Prefix, Name, Tag);
    // The colour is converted from text by hand, and only when reading. Text that does not convert
    // resets the field, whatever the conversion may have left in it.
    if (m.IsReading() && !Markup::Convert(m.Source()["NameColor"].TryString(), NameColor))
        NameColor = {};
}

SpritePtr StoryCharacterVisuals::GetCharacterSprite(CharacterSpriteType type, int characterId, int poseId) const {
    const auto settings = _library->Get<StoryCharacterSettings>();
    const auto spriteOf = [this](const auto& visuals, const auto& key, auto member) -> SpritePtr {
        const auto visual = std::ranges::find(visuals, key, member);
        // The first match wins if a key is listed twice. An unlisted key never reaches the loader.
        const auto loaded = visual != visuals.end() ? _loader->GetOrLoadSync({"cast", visual->Sprite}) : std::nullopt;
        return loaded ? loaded->Sprite : nullptr;
    };
    if (!settings)
        return nullptr;
    if (type == CharacterSpriteType::Icon)
        return spriteOf(settings->Icons, characterId, &CharacterIconVisual::CharacterId);
    // Both ids must match: a character listed only with pose 0 has no sprite for pose 2.
    return spriteOf(settings->Poses, CharacterPose{characterId, poseId}, &CharacterPoseVisual::Pose);
}

std::optional<std::string> StoryCharacterVisuals::GetCharacterName(int characterId) const {
    const auto row = _library->Get<StoryCharacterData, int>(characterId);
    return row ? std::optional(row->Name) : std::nullopt;
}

std::optional<std::string> StoryCharacterVisuals::GetCharacterTag(int characterId) const {
    const auto row = _library->Get<StoryCharacterData, int>(characterId);
    return row ? std::optional(row->Tag) : std::nullopt;
}

std::optional<Color> StoryCharacterVisuals::GetCharacterNameColor(int characterId) const {
    const auto row = _library->Get<StoryCharacterData, int>(characterId);
    return row ? std::optional(row->NameColor) : std::nullopt;
}
