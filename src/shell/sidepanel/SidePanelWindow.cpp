#include "shell/sidepanel/SidePanelWindow.h"

#include "shell/sidepanel/SidePanelController.h"
#include "ui/automation/AutomationActions.h"

#include <algorithm>
#include <cmath>
#include <utility>

REGISTER_COMPONENT(SidePanelWindow);

SidePanelWindow::Column& SidePanelWindow::ColumnOf(SideColumn column) {
    switch (column) {
    case SideColumn::LeftTop: return _leftTop;
    case SideColumn::LeftBottom: return _leftBot;
    case SideColumn::BuildSection: return _buildingEvents;
    case SideColumn::Right: break;
    }
    return _right;
}

void SidePanelWindow::SetState(const ViewData& state) {
    for (const SideBadgePlace& place : state.Places) {
        Column& column = ColumnOf(place.Column);
        SideBadgeColumn host{*column.Parent, *this, column.Views, _presses};
        place.Make(host);
    }
    if (state.RightColumnShift != Vec2{})
        _right.Parent->SetAnchoredPosition(_right.Parent->AnchoredPosition() + state.RightColumnShift);
}

float SidePanelWindow::PartWidth(std::string_view path) const {
    const SceneObject* part = _right.Parent->FindDeep(path);
    return part ? part->Size().X : 0;
}

void SidePanelWindow::Update() {
    WiredWindow::Update();
    // The building section's badges keep the places they were made in. A badge comes to need a new place only as it
    // renders, so the columns are looked at again only once one has, or one was placed in the last frame.
    const size_t views = _leftTop.Views.size() + _leftBot.Views.size() + _right.Views.size();
    if (std::exchange(_placed, false) || _placesSeen != IOrderView::PlacesAsked || _viewsSeen != views) {
        _placesSeen = IOrderView::PlacesAsked;
        _viewsSeen = views;
        for (const Column* column : {&_leftTop, &_leftBot, &_right})
            if (std::ranges::any_of(column->Views, &IOrderView::NeedReorder)) {
                ReorderGroup(*column);
                _placed = true;
            }
    }
    // The lower left column runs on in the upper one, and shrinks with it.
    for (Column* column : {&_leftTop, &_right})
        FitAboveFloors(*column);
}

void SidePanelWindow::FitAboveFloors(Column& placed) const {
    // Room left between a badge and the controls beside it, and the least scale at which a badge still reads.
    constexpr float Gap = 16, LeastScale = .3f;
    SceneObject& column = *placed.Parent;
    if (!column.IsActiveInHierarchy())
        return;
    // Measured from its own place: where it stood before it was pushed, unless the sections have placed it anew since.
    // The controls that pushed it may have gone, as the board event's orders once its window closes.
    const bool pushed = placed.PushedBy > 0 && (column.ScreenPosition() - placed.PushedTo).Length() < .01f;
    const Vec2 up{0, pushed ? placed.PushedBy : 0};
    const float scale = column.Scale().Y;
    const Rect shown{column.WorldRect().Min + up, column.WorldRect().Max + up};
    const Vec2 size = shown.Size() / scale;
    const float left = column.ScreenPosition().X - column.Pivot().X * size.X;
    const auto beside = [&](const Rect& rect) { return rect.Min.X < left + size.X && rect.Max.X > left; };
    // Controls that reach over the column's top, as the board's orders, push it down below them first.
    float top = shown.Max.Y;
    for (const SceneObject* control : _badges->Floors())
        if (const Rect rect = control->WorldRect(); beside(rect) && rect.Min.Y < top && rect.Max.Y > top)
            top = rect.Min.Y - Gap;
    placed.PushedBy = shown.Max.Y - top;
    if (const Vec2 at = column.ScreenPosition() + up - Vec2{0, placed.PushedBy};
        (at - column.ScreenPosition()).Length() > .01f)
        column.SetScreenPosition(at);
    placed.PushedTo = column.ScreenPosition();
    float floor = 0;
    for (const SceneObject* control : _badges->Floors())
        if (const Rect rect = control->WorldRect(); beside(rect) && rect.Max.Y <= top)
            floor = std::max(floor, rect.Max.Y);
    const float fitted = size.Y > 0 ? std::clamp((top - floor - Gap) / size.Y, LeastScale, 1.f) : 1.f;
    if (std::abs(fitted - scale) > .001f)
        column.SetUniformScale(fitted);
}

void SidePanelWindow::ReorderGroup(const Column& column) {
    int order = 0;
    for (const auto& view : column.Views)
        if (view->Active())
            view->SetOrder(order++);
}

std::unique_ptr<IAutomationAction> SidePanelWindow::GetAction(std::string_view target) {
    // Each name belongs to one badge, the first of its kind, even while another of the kind shows.
    for (const SideBadgePress& press : _presses) {
        if (std::ranges::find(press.Names, target) == press.Names.end())
            continue;
        if (SceneObject* badge = press.Target())
            return std::make_unique<PressOnProp>(*badge);
        break;
    }
    return std::make_unique<IdleAction>();
}
