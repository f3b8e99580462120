#pragma once

// What lies over the game while the tutorial points at something.

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/layout/ObjectPosition.h"
#include "ui/views/UIView.h"
#include "ui/widgets/TouchViews.h"

class StoryCharacterVisuals;

/// A view that the step places. Its template has one `ObjectPositioner` with a `ScaleToAspect`, on the part that moves.
template <class T>
class AltTutorialPlacedView : public UIView<T> {
protected:
    void Place() { _positioner->UpdateRect(*_scaler, this->State.Position); }

    Child<ObjectPositioner> _positioner;
    Child<ScaleToAspect> _scaler;
};

struct AltTutorialPopupViewData {
    bool Disabled = true;
    std::string ButtonId;
    std::string Title;
    std::string Subtitle;
    bool HaveButton = false;
    ObjectPosition Position;
    int CharacterId = 0;

    bool operator==(const AltTutorialPopupViewData&) const = default;
};

/// Someone of the cast, saying what to do.
class AltTutorialPopupView final : public AltTutorialPlacedView<AltTutorialPopupViewData> {
public:
    Child<ButtonDelegate> Button{"Next"};

private:
    void Render() override;

    Inject<StoryCharacterVisuals> _visuals;
    Child<Label> _title{"Title"};
    Child<Label> _subtitle{"Subtitle"};
    Child<Image> _icon{"Speaker"};
    Child<Animator> _animator;
};

struct AltTutorialPointerViewData {
    bool Disabled = true;
    ObjectPosition Position;
    float Delay = 0;
    std::string Animation;

    bool operator==(const AltTutorialPointerViewData&) const = default;
};

class AltTutorialPointerView final : public AltTutorialPlacedView<AltTutorialPointerViewData> {
    void Render() override;
    void OnEnable() override;
    void OnDisable() override { _pendingShow.Cancel(); }
    Async<> ShowHand();

    Child<Animator> _hand{"Finger"};
    Async<> _pendingShow;
};

struct AltTutorialScalableItemViewData {
    bool Disabled = true;
    ObjectPosition Position;

    bool operator==(const AltTutorialScalableItemViewData&) const = default;
};

class AltTutorialScalableItemView final : public AltTutorialPlacedView<AltTutorialScalableItemViewData> {
    void Render() override { Place(); }
};

struct AltTutorialGrayHighlightViewData {
    bool Disabled = true;
    std::string SortingLayer;
    int Order = 0;
    AltTutorialScalableItemViewData SoftHighlight;
    AltTutorialScalableItemViewData HardHighlight;
    float Delay = 0;

    bool operator==(const AltTutorialGrayHighlightViewData&) const = default;
};

/// The shade, which takes no touches. Each cut-out carries the shade around it, and "Whole" stands in for none.
class AltTutorialGrayHighlightView final : public UIView<AltTutorialGrayHighlightViewData> {
    void Render() override;
    Async<> Show();

    Child<Canvas> _canvas;
    Child<SceneObject> _whole{"Whole"};
    Child<AltTutorialScalableItemView> _soft{"Soft"};
    Child<AltTutorialScalableItemView> _hard{"Hard"};
    Async<> _pendingShow;
};

struct AltTutorialSortedViewData {
    bool Disabled = true;
    ObjectPosition Position;
    std::string SortingLayer;
    int Order = 0;

    bool operator==(const AltTutorialSortedViewData&) const = default;
};

/// A frame around something.
class AltTutorialHighlightView final : public AltTutorialPlacedView<AltTutorialSortedViewData> {
    void Render() override;

    Child<Canvas> _canvas;
};

/// Takes every touch but those in its hole.
class AltTutorialInputBlockerView final : public AltTutorialPlacedView<AltTutorialSortedViewData> {
public:
    SceneObject& Hole() const { return _positioner->Object(); }

private:
    void Render() override;

    Child<Canvas> _canvas;
    Child<RaycastFilterView> _filter;
};
