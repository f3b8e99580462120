/*
 * Sizes, pins or layers UI objects from their view data. Configure reads the fixed values from the
 * markup, and Render then applies the current state. SimpleUiResizer does its work in SetState
 * instead, because it may have to animate the change. ResizerToFitParent has no state: enabling
 * arms it, and its next Update does the work.
 */
#include "ui/layout/SizingViews.h"

#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/Markup.h"
#include "engine/layout/Grid.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(SimpleUiResizer);
REGISTER_COMPONENT(DynamicHeightView);
REGISTER_COMPONENT(DynamicGridView);
REGISTER_COMPONENT(ContentSizeAdjuster);
REGISTER_COMPONENT(ResizerToFitParent);
REGISTER_COMPONENT(StickyView);
REGISTER_COMPONENT(OrderLayerView);

namespace {

void SetHeightDelta(SceneObject& object, float height) {
    object.SetSizeDelta({object.SizeDelta().X, height});
}

// Keeps the order of the attribute. An id that FindDeep cannot find below the given object is
// reported through Fail.
std::vector<Ref<SceneObject>> ListedParts(const Markup& markup, std::string_view attribute, const SceneObject& below) {
    std::vector<Ref<SceneObject>> parts;
    for (const std::string& id : markup.Get<std::vector<std::string>>(attribute))
        if (!parts.emplace_back(below.FindDeep(id)))
            markup.Fail(Format("there is no \"{}\"", id));
    return parts;
}

} // namespace

void SimpleUiResizer::Configure(const Markup& markup) {
    markup.Read("tall", _tallSize);
    markup.Read("short", _shortSize);
    markup.Read("bonus", _bonusHeight);
}

void SimpleUiResizer::SetState(const std::shared_ptr<ViewData>& state) {
    if (!state)
        return;
    ObjectUIView::SetState(state);
    // Killed before the height is read, so that a change in mid-motion starts from the height
    // reached so far and two tweens do not pull at it.
    ResetSequence();
    const float from = Object().SizeDelta().Y;
    const float to = (state->Tall ? _tallSize : _shortSize) + (state->BonusHeight ? _bonusHeight : 0);
    if (!state->Animate)
        return SetHeightDelta(Object(), to);
    const auto resize = [this, from, to](float progress) {
        // Fast at first, then easing out: from 100 to 200, half the time gives sqrt(1 - 0.25) =
        // 0.866, a height of about 187.
        const float outCirc = std::sqrt(1 - (1 - progress) * (1 - progress));
        SetHeightDelta(Object(), LerpUnclamped(from, to, outCirc));
    };
    _sequence =
        Tween(this).AppendInterval(state->AnimationDelay).Append(Motion::Value(0, 1, state->AnimationLength, resize));
}

void DynamicHeightView::Configure(const Markup& markup) {
    markup.Read("normal", _heightNormal);
    markup.Read("bonus", _bonusHeight);
}

void DynamicHeightView::Render() {
    // The flags count as 0 or 1: with `normal` 50 and `bonus` 20, both rows give 90.
    SetHeightDelta(Object(),
                   _heightNormal + _bonusHeight * static_cast<float>(State.MassUpgradeRow + State.EventActiveRow));
}

void DynamicGridView::Render() {
    _grid->SetSpacing(State->Spacing);
    _grid->SetCellSize(State->CellSize);
    _grid->SetEnabled(true);
    StartRoutine(ReleaseChildren());
}

Async<> DynamicGridView::ReleaseChildren() {
    // Leaves the grid on long enough to lay out the children with the new spacing and cell size.
    co_await Delay(0.2);
    _grid->SetEnabled(false);
}

void ContentSizeAdjuster::Configure(const Markup& markup) {
    _rectTransform = ListedParts(markup, "targets", Object());
}

void ContentSizeAdjuster::Render() {
    for (const Ref<SceneObject>& rect : _rectTransform) {
        rect->SetAnchors(_rectToCopy->AnchorMin(), _rectToCopy->AnchorMax());
        rect->SetSizeDelta(_rectToCopy->SizeDelta());
        rect->SetAnchoredPosition(_rectToCopy->AnchoredPosition());
    }
}

void ResizerToFitParent::Configure(const Markup& markup) {
    Siblings = ListedParts(markup, "siblings", *Object().Parent());
    markup.Read("additional", AdditionalHeight);
}

void ResizerToFitParent::Update() {
    if (!std::exchange(_armed, false))
        return;
    // With a parent of 800, an additional 20 and siblings of 100 and 50, the height becomes 670.
    float height = Object().Parent()->Size().Y + static_cast<float>(AdditionalHeight);
    for (const Ref<SceneObject>& sibling : Siblings)
        height -= sibling->Size().Y;
    Object().SetSize({Object().Size().X, height});
}

void StickyView::Render() {
    if (State->StickTo == ViewData::Edge::None)
        return;
    // Along the whole edge: anchored to a corner, a row stretched across the parent would keep no width.
    const float edge = State->StickTo == ViewData::Edge::Top ? 1.f : 0.f;
    Object().SetAnchors({0, edge}, {1, edge});
    // With its pivot on the same edge, the object extends inward from it: down from the top, up
    // from the bottom.
    Object().SetPivot({0, edge});
}

void OrderLayerView::Configure(const Markup& markup) {
    markup.Read("override-order", _overrideLayer);
}

void OrderLayerView::OnEnable() {
    _defaultOrder = _canvas->SortingOrder();
    UIView::OnEnable();
}

void OrderLayerView::Render() {
    _canvas->SetOverrideSorting(State.OverrideSorting);
    // A custom order wins over Default, and `override-order` applies when neither flag is set.
    _canvas->SetSortingOrder(State.CustomSort ? State.CustomSortOrder : State.Default ? _defaultOrder : _overrideLayer);
}
