#pragma once

#include "data/records/LastDialog.h"
#include "engine/base/Enum.h"
#include "ui/layout/ObjectPosition.h"
#include "ui/windows/UiBlueprintType.h"

#include <string>
#include <tuple>
#include <vector>

class JsonMapper;

NAMED_ENUM(TutorialStepType, None = 0, AutoSpin, Story, NameChange, OpenPopup, TutorialReward, StoryHighlight);
NAMED_ENUM(HighlightType, Soft = 0, Hard);
/// What unlocks a conditional tutorial, or completes a step by itself. Each use understands only some.
NAMED_ENUM(Conditions, None = 0, TotalSpins, AutoSpin, Tickets, HaveFb, TasksCompleted, OutOfEnergy, HaveBucks,
           HaveBoardGame, OutOfDice, OutOfTasksCoins, BoardTotalRolls, HaveBuildingEvent);

/// A part of a step. `Compared` lists the fields that make two of them equal.
template <class T>
concept TutorialRecord = requires(const T& record) { record.Compared(); };

template <TutorialRecord T>
bool operator==(const T& left, const T& right) {
    return left.Compared() == right.Compared();
}

/// A step has every part, but one that the table leaves at its defaults does not count.
template <TutorialRecord T>
bool IsPresent(const T& record) {
    return !(record == T());
}

template <TutorialRecord T>
struct std::hash<T> {
    size_t operator()(const T& record) const {
        uint32_t hash = 0;
        const auto add = [&]<class Field>(const Field& field) {
            hash = hash * 397 ^ static_cast<uint32_t>(std::hash<Field>()(field));
        };
        std::apply([&](const auto&... fields) { (add(fields), ...); }, record.Compared());
        return hash;
    }
};

/// `X` and `Y` are the bottom left corner's distance from the anchor, with y up.
struct TutorialRect {
    float X = 0, Y = 0, Width = 0, Height = 0;
    float AnchorMinX = 0, AnchorMinY = 0, AnchorMaxX = 0, AnchorMaxY = 0;

    ObjectPosition Layout(float rotation = 0) const;

protected:
    auto Box() const { return std::tie(X, Y, Width, Height); }
    auto Anchors() const { return std::tie(AnchorMinX, AnchorMinY, AnchorMaxX, AnchorMaxY); }
    void MapRect(JsonMapper& m);
};

/// A rectangle with a place of its own in the drawing order.
struct TutorialSortedRect : TutorialRect {
    std::string SortingLayer;
    int SortingOrder = 0;

protected:
    auto SortedBox() const { return std::tuple_cat(std::tie(SortingLayer, SortingOrder), Box()); }
    void MapSortedRect(JsonMapper& m);
};

/// The speech bubble. Its texts are keys, and the subtitle may hold "{0}" for the player's name.
struct TutorialInfo : TutorialRect {
    bool HaveButton = false;
    int CharacterId = 0;
    std::string Title;
    std::string Subtitle;
    std::string SubtitleMale;
    std::string SubtitleFemale;

    auto Compared() const {
        return std::tuple_cat(std::tie(HaveButton, CharacterId, Title, Subtitle), Box(), Anchors());
    }
    void Map(JsonMapper& m);
};

struct TutorialPointer : TutorialRect {
    float Rotation = 0;
    /// A trigger of the hand's animator.
    std::string Animation;
    /// Measured from the safe area, here and below.
    bool Safe = false;

    auto Compared() const { return std::tuple_cat(Box(), std::tie(Rotation), Anchors(), std::tie(Animation, Safe)); }
    void Map(JsonMapper& m);
};

/// The shade over the screen. The rectangle is cut out of it.
struct TutorialGrayoutHighlight : TutorialSortedRect {
    float Rotation = 0;
    ::HighlightType HighlightType = ::HighlightType::Soft;
    bool Safe = false;

    bool HasCutOut() const { return X != 0 || Y != 0 || Width != 0 || Height != 0; }
    auto Compared() const {
        return std::tuple_cat(SortedBox(), std::tie(Rotation), Anchors(), std::tie(HighlightType, Safe));
    }
    void Map(JsonMapper& m);
};

struct TutorialHighlight : TutorialSortedRect {
    auto Compared() const { return std::tuple_cat(SortedBox(), Anchors()); }
    void Map(JsonMapper& m) { MapSortedRect(m); }
};

/// The rectangle is the one place that still takes touches.
struct TutorialInputBlocker : TutorialSortedRect {
    bool Safe = false;

    auto Compared() const { return std::tuple_cat(SortedBox(), Anchors(), std::tie(Safe)); }
    void Map(JsonMapper& m);
};

struct TutorialStory {
    DialogType StoryType = DialogType::Task;
    std::string Key;

    auto Compared() const { return std::tie(StoryType, Key); }
    void Map(JsonMapper& m);
};

/// For `OpenPopup` the kind of window and its argument; for `TutorialReward` the amount.
struct GenericTask {
    int Target = 0;
    int SubTarget = 0;
    std::string SubString;

    auto Compared() const { return std::tie(Target, SubTarget, SubString); }
    void Map(JsonMapper& m);
};

struct TutorialAutoProgress {
    Conditions Type = Conditions::None;
    int Count = 0;
    /// For `TasksCompleted`: the chapter, and the location in it.
    int Target = 0;
    int SubTarget = 0;
    int SubString = 0;

    auto Compared() const { return std::tie(Type, Count); }
    void Map(JsonMapper& m);
};

struct TutorialUnlocked {
    Conditions Type = Conditions::None;
    int Count = 0;

    auto Compared() const { return std::tie(Type, Count); }
    void Map(JsonMapper& m);
};

/// A switch or a value for the service, the window or some feature. README.md lists the keys.
struct TutorialCustomTarget {
    std::string Key;
    int Target = 0;

    auto Compared() const { return std::tie(Key, Target); }
    void Map(JsonMapper& m);
};

struct TutorialStep {
    /// Completing it does not move the place at which the game resumes.
    bool IgnoreSave = false;
    TutorialStepType Type = TutorialStepType::None;
    /// What a feature reports to complete it.
    std::string StepKey;
    /// The seconds for which the tutorial is hidden before it is drawn.
    float Delay = 0;
    int StepId = 0;
    /// It shows on this section, unless it names a `Popup`.
    int Section = 0;
    UiBlueprintType Popup = UiBlueprintType::None;
    bool BlockSections = false;
    std::vector<TutorialAutoProgress> AutoProgress;
    TutorialInfo Info;
    TutorialPointer Pointer;
    std::vector<TutorialCustomTarget> CustomTargets;
    TutorialGrayoutHighlight GrayoutHighlight;
    TutorialHighlight Highlight;
    TutorialInputBlocker InputBlocker;
    TutorialStory StoryData;
    GenericTask TaskData;

    const TutorialCustomTarget* FindCustom(std::string_view key) const;
    bool Lists(std::string_view key) const { return FindCustom(key) != nullptr; }
    void Map(JsonMapper& m);
};
