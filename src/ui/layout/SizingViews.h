#pragma once

#include "engine/animation/Tween.h"
#include "ui/views/ObjectUIView.h"

class Canvas;
class Grid;

struct SimpleUiResizerViewData {
    bool Tall = false;
    bool BonusHeight = false;
    bool Animate = false;
    float AnimationDelay = 0;
    float AnimationLength = 0;
};

/// Takes the height `tall` or `short`, plus `bonus`.
class SimpleUiResizer : public ObjectUIView<SimpleUiResizerViewData> {
public:
    void SetState(const std::shared_ptr<ViewData>& state) override;
    void ResetSequence() { _sequence.Kill(); }

private:
    void Configure(const Markup& markup) override;
    void Render() override {}

    float _tallSize = 0;
    float _shortSize = 0;
    float _bonusHeight = 0;
    Tween _sequence;
};

struct DynamicHeightViewData {
    bool MassUpgradeRow = false;
    bool EventActiveRow = false;

    bool operator==(const DynamicHeightViewData&) const = default;
};

/// Takes the height `normal`, plus `bonus` for each extra row.
class DynamicHeightView : public UIView<DynamicHeightViewData> {
    void Configure(const Markup& markup) override;
    void Render() override;

    float _heightNormal = 0;
    float _bonusHeight = 0;
};

struct DynamicGridViewData {
    Vec2 CellSize;
    Vec2 Spacing;
    Event<> Dirtied;
};

/// Lays its grid out once for each change of data, and then leaves the children alone.
class DynamicGridView : public ObjectUIView<DynamicGridViewData> {
    void Render() override;
    Async<> ReleaseChildren();

    Child<Grid> _grid;
};

struct ContentSizeAdjusterViewData {
    Event<> Dirtied;
};

/// Copies the rectangle of its part "Model" to the parts listed in `targets`.
class ContentSizeAdjuster : public ObjectUIView<ContentSizeAdjusterViewData> {
    void Configure(const Markup& markup) override;
    void Render() override;

    Child<SceneObject> _rectToCopy{"Model"};
    std::vector<Ref<SceneObject>> _rectTransform;
};

/// In the first frame after each enabling, takes the height that its `siblings` leave of the parent's, plus
/// `additional`.
class ResizerToFitParent : public Component {
public:
    std::vector<Ref<SceneObject>> Siblings;
    int AdditionalHeight = 0;

private:
    void Configure(const Markup& markup) override;
    void OnEnable() override { _armed = true; }
    void Update() override;

    bool _armed = false;
};

struct StickyViewData : ObjectViewData {
    enum class Edge { None, Top, Bottom };

    Edge StickTo = Edge::None;
};

/// Pins itself to its parent's top or bottom edge, as wide as the parent.
class StickyView : public ObjectUIView<StickyViewData> {
    void Render() override;
};

struct OrderLayerViewData {
    bool OverrideSorting = false;
    bool Default = false;
    bool CustomSort = false;
    int CustomSortOrder = 0;

    bool operator==(const OrderLayerViewData&) const = default;
};

/// Lifts its canvas to a custom order or to `override-order`, or returns it to the one that it had.
class OrderLayerView : public UIView<OrderLayerViewData> {
    void Configure(const Markup& markup) override;
    void OnEnable() override;
    void Render() override;

    Child<Canvas> _canvas;
    int _overrideLayer = 0;
    int _defaultOrder = 0;
};
