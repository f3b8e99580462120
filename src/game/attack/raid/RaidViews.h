/*
 * Declares state and view pairs for a raid screen: the squares, the loot counter with its
 * animation, the bottom panel, the tap progress and the switch between the early and late layouts.
 * The states are plain values with memberwise equality, and the views turn them into text,
 * positions and active objects without working out loot or picks themselves.
 */
#pragma once

#include "engine/base/Math.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"

#include <optional>

class Animator;
class Image;
class Label;

// Views of a raid with squares to pick and loot that runs up, for screens that play a raid that way.

/// A square that moves toward its place as `PositionPercent` grows.
struct RaidSquareViewData {
    bool Enabled = true;
    int Id = 0;
    std::string MultiplierText;
    // Names the sprite to show; an empty name leaves the present one in place.
    std::string Tint;
    // Progress of the flight, from 0 at the start to 1 at the target. A value above 0 also stops
    // the button's animation and overrides the square's sorting.
    float PositionPercent = 0;
    Vec2 Scale{1, 1};

    bool operator==(const RaidSquareViewData&) const = default;
};

class RaidSquareView final : public UIView<RaidSquareViewData> {
public:
    static constexpr const char* EventSquare = "SQUARE";
    static constexpr const char* EventSwapSprite = "SWAP_SPRITE";

private:
    void OnEnable() override;
    void Render() override;

    OptionalChild<class Button> _button;
    OptionalChild<Image> _image{"Tint"};
    OptionalChild<Label> _multiplier{"Multiplier"};
    OptionalChild<SceneObject> _target{"Target"};
    OptionalChild<Animator> _buttonAnimation;
    // Empty from each enabling until the next render, which fills it with the square's world
    // position.
    std::optional<Vec3> _start;
};

class RaidSquareGroup final : public UIGroupView<RaidSquareViewData> {};

struct RaidBottomLootViewData {
    bool Disabled = false;
    int64_t Loot = 0;
    bool PlayAnimation = false;
    // Reaches the animator only when PlayAnimation is true as well.
    bool AddedLoot = false;

    bool operator==(const RaidBottomLootViewData&) const = default;
};

class RaidBottomLootView final : public UIView<RaidBottomLootViewData> {
    void Render() override;

    Child<Label> _amount{"Amount"};
    OptionalChild<Animator> _animator;
};

struct RaidBottomViewData {
    bool Looting = false;

    bool operator==(const RaidBottomViewData&) const = default;
};

class RaidBottomView final : public UIView<RaidBottomViewData> {
    void Render() override;

    Child<SceneObject> _pickHint{"PickHint"};
    float _lootingHeight = 160;
    float _pickingHeight = 260;
};

struct RaidChoiceLeftViewData {
    bool Disabled = false;
    std::string TextKey;
    // Shown as done/total: 1 of 3 fills a third of the bar and ends the hint with 1/3.
    int TapIndex = 0;
    int TotalTaps = 0;

    bool operator==(const RaidChoiceLeftViewData&) const = default;
};

class RaidChoiceLeftView final : public UIView<RaidChoiceLeftViewData> {
    void Render() override;

    Child<Image> _fill{"Fill"};
    Child<Label> _hint{"Hint"};
};

struct RaidViewData {
    bool EarlyGame = false;

    bool operator==(const RaidViewData&) const = default;
};

class RaidView final : public UIView<RaidViewData> {
    void Render() override;

    Child<SceneObject> _early{"EarlyGame"};
    Child<SceneObject> _late{"LateGame"};
};
