/*
 * Declares the views of an illustrated scene and the plain data each one renders. State flows
 * downwards: the scene view splits its data among a label, a background and two groups, and each
 * character or object passes its position on to a scalable view of its own. Sprites and poses come
 * from injected services, so the states hold only names, numbers and text.
 */
#pragma once

#include "ui/layout/ObjectPosition.h"
#include "ui/views/UIGroupView.h"

class Label;
class Sprites;
class StoryCharacterVisuals;

// The views of an illustrated scene.

class StoryScalableView final : public UIView<ObjectPosition> {
    // The positioner does the placing and is handed the scaler along with the position, so the
    // view needs both children.
    void Render() override { _positioner->UpdateRect(*_scaler, State); }

    Child<ObjectPositioner> _positioner;
    Child<ScaleToAspect> _scaler;
};

/// Its state is what follows "bg_" in the sprite's name.
class StoryBackgroundView final : public UIView<std::string> {
    void Render() override;

    Inject<Sprites> _sprites;
};

struct SceneCharacterViewData {
    int CharacterId = 0;
    int CharacterPose = 0;
    int SortingOrder = 0;
    ObjectPosition Position;
};

class SceneCharacterView final : public UIView<SceneCharacterViewData> {
    void Render() override;

    Inject<StoryCharacterVisuals> _visuals;
    Child<StoryScalableView> _scalable;
};

struct SceneObjectViewData {
    /// What follows "obj_" in the sprite's name.
    std::string Sprite;
    // Relative to the popups' layer, as StoryViews::SetSortingOrder adds that base; characters and
    // objects therefore share one scale and can be interleaved.
    int SortingOrder = 0;
    ObjectPosition Position;
};

class SceneObjectView final : public UIView<SceneObjectViewData> {
    void Render() override;

    Inject<Sprites> _sprites;
    Child<StoryScalableView> _scalable;
};

class SceneCharacterGroupView final : public UIGroupView<SceneCharacterViewData> {};
class SceneObjectGroupView final : public UIGroupView<SceneObjectViewData> {};

struct SceneStoryViewData {
    std::string Story;
    std::string Background;
    std::vector<SceneCharacterViewData> Characters;
    std::vector<SceneObjectViewData> Objects;
    // True unless whoever builds the state clears it.
    bool Disabled = true;
};

class SceneStoryView final : public UIView<SceneStoryViewData> {
public:
    SceneStoryView();

private:
    void Render() override;

    Child<Label> _text;
    Child<StoryBackgroundView> _background;
    Child<SceneCharacterGroupView> _characters;
    Child<SceneObjectGroupView> _objects;
};
