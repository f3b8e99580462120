#pragma once

#include "data/records/LastDialog.h"

#include <vector>

NAMED_ENUM(CharacterPosition, Left = 0, Right);
NAMED_ENUM(StoryCharAnim, None = 0, Appear, Talk, NoTalk, Disappear);

/// The pieces of dialogs and scenes.
namespace StoryData {

struct Character {
    int Id = 0;
    int PoseId = 0;
    CharacterPosition Position = CharacterPosition::Left;
    bool Speaking = false;
    StoryCharAnim Animation = StoryCharAnim::None;

    void Map(JsonMapper& m);
};

struct StoryCommand {
    std::string Key;
    int Target = 0;
    int SubTarget = 0;

    bool operator==(const StoryCommand&) const = default;
    void Map(JsonMapper& m);
};

/// One step of a dialog.
struct Sequence {
    /// A text key.
    std::string Story;
    std::vector<Character> Characters;
    std::string MainAnimation;
    std::vector<StoryCommand> Commands;

    void Map(JsonMapper& m);
};

struct Position {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
    float Rotation = 0;
    float AnchorMinX = 0;
    float AnchorMinY = 0;
    float AnchorMaxX = 0;
    float AnchorMaxY = 0;

    void Map(JsonMapper& m);
};

struct SceneBackground {
    std::string Sprite;

    void Map(JsonMapper& m);
};

struct SceneCharacter {
    int Id = 0;
    int PoseId = 0;
    int SortingOrder = 0;
    StoryData::Position Position;

    void Map(JsonMapper& m);
};

struct SceneObject {
    std::string Sprite;
    int SortingOrder = 0;
    StoryData::Position Position;

    void Map(JsonMapper& m);
};

/// One step of an illustrated scene.
struct SceneSequence {
    /// A text key.
    std::string Story;
    SceneBackground Background;
    std::vector<SceneCharacter> Characters;
    std::vector<SceneObject> Objects;

    void Map(JsonMapper& m);
};

/// A `DialogAddress` as the table has it.
struct StoryAddress {
    int Chapter = 0;
    int Target = 0;
    std::string Task;
    TriggerType Type = TriggerType::Pre;

    bool operator==(const StoryAddress&) const = default;
    void Map(JsonMapper& m);
};

} // namespace StoryData

/// A task's dialog is found by `Address`, and a custom one by `Key`.
struct DialogEntry {
    int ID = 0;
    DialogAddress Address;
    StoryData::StoryAddress SerializedAddress;
    std::string Key;
    std::vector<StoryData::Sequence> StorySequence;

    void Map(JsonMapper& m);
};

struct SceneEntry {
    int ID = 0;
    std::string Key;
    std::vector<StoryData::SceneSequence> SceneSequence;

    void Map(JsonMapper& m);
};
