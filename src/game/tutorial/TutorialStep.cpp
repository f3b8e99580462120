/*
 * Maps the parts of a tutorial step to and from their JSON fields, turns a rectangle into a
 * layout, and searches a step's custom targets. The rectangle types hand their fields to the same
 * mapper as the part that derives from them, so a part's geometry sits beside its own fields
 * rather than in a nested object.
 */
#include "game/tutorial/TutorialStep.h"

#include "engine/json/JsonFields.h"

#include <algorithm>

ObjectPosition TutorialRect::Layout(float rotation) const {
    // The pivot is zero because `X` and `Y` place the bottom left corner. The angle goes into the
    // third component, which turns the rectangle within the screen.
    return {.Position = {X, Y},
            .Size = {Width, Height},
            .AnchorMin = {AnchorMinX, AnchorMinY},
            .AnchorMax = {AnchorMaxX, AnchorMaxY},
            .Pivot = {0, 0},
            .Rotation = {0, 0, rotation}};
}

void TutorialRect::MapRect(JsonMapper& m) {
    MAP_FIELDS(m, X, Y, Width, Height, AnchorMinX, AnchorMinY, AnchorMaxX, AnchorMaxY);
}

void TutorialSortedRect::MapSortedRect(JsonMapper& m) {
    MAP_FIELDS(m, SortingLayer, SortingOrder);
    MapRect(m);
}

void TutorialInfo::Map(JsonMapper& m) {
    MAP_FIELDS(m, HaveButton, CharacterId, Title, Subtitle, SubtitleMale, SubtitleFemale);
    MapRect(m);
}

void TutorialPointer::Map(JsonMapper& m) {
    MapRect(m);
    MAP_FIELDS(m, Rotation, Animation, Safe);
}

void TutorialGrayoutHighlight::Map(JsonMapper& m) {
    MapSortedRect(m);
    MAP_FIELDS(m, Rotation, HighlightType, Safe);
}

void TutorialInputBlocker::Map(JsonMapper& m) {
    MapSortedRect(m);
    MAP_FIELDS(m, Safe);
}

// `SubString` is text in `GenericTask` but a number in `TutorialAutoProgress`.
JSON_FIELDS(TutorialStory, StoryType, Key)
JSON_FIELDS(GenericTask, Target, SubTarget, SubString)
JSON_FIELDS(TutorialAutoProgress, Type, Count, Target, SubTarget, SubString)
JSON_FIELDS(TutorialUnlocked, Type, Count)
JSON_FIELDS(TutorialCustomTarget, Key, Target)
JSON_FIELDS(TutorialStep, IgnoreSave, Type, StepKey, Delay, StepId, Section, Popup, BlockSections, AutoProgress, Info,
            Pointer, CustomTargets, GrayoutHighlight, Highlight, InputBlocker, StoryData, TaskData)

const TutorialCustomTarget* TutorialStep::FindCustom(std::string_view key) const {
    // An entry left at its defaults does not count, and of two with the same key the first wins.
    // The result points into this step's own list.
    const auto found = std::ranges::find_if(
        CustomTargets, [&](const TutorialCustomTarget& target) { return IsPresent(target) && target.Key == key; });
    return found == CustomTargets.end() ? nullptr : &*found;
}
