/*
 * Lists the fields by which dialogs and scenes are read from and written to JSON. Pieces map one
 * to one, but a dialog's address is kept in a flat form and rebuilt.
 */
#include "game/altbuilding/story/StoryData.h"

#include "engine/json/JsonFields.h"

namespace StoryData {

JSON_FIELDS(Character, Id, PoseId, Position, Speaking, Animation)
JSON_FIELDS(StoryCommand, Key, Target, SubTarget)
JSON_FIELDS(Sequence, Story, Characters, MainAnimation, Commands)
JSON_FIELDS(Position, X, Y, Width, Height, Rotation, AnchorMinX, AnchorMinY, AnchorMaxX, AnchorMaxY)
JSON_FIELDS(SceneBackground, Sprite)
JSON_FIELDS(SceneCharacter, Id, PoseId, SortingOrder, Position)
JSON_FIELDS(SceneObject, Sprite, SortingOrder, Position)
JSON_FIELDS(SceneSequence, Story, Background, Characters, Objects)
JSON_FIELDS(StoryAddress, Chapter, Target, Task, Type)

} // namespace StoryData

JSON_FIELDS(SceneEntry, ID, Key, SceneSequence)

void DialogEntry::Map(JsonMapper& m) {
    MAP_FIELDS(m, ID, SerializedAddress, Key, StorySequence);
    // Lookups use the nested `Address`, so it is built from the flat one after that is read.
    if (m.IsReading())
        Address = {{{SerializedAddress.Chapter, SerializedAddress.Target}, SerializedAddress.Task},
                   SerializedAddress.Type};
}
