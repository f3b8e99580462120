#include "shell/sidepanel/SidePanelWindow.h"

#include "shell/sidepanel/SidePanelController.h"
#include "ui/automation/AutomationActions.h"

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
    // The building section's badges keep the places they were made in.
    for (const Column* column : {&_leftTop, &_leftBot, &_right})
        if (std::ranges::any_of(column->Views, &IOrderView::NeedReorder))
            ReorderGroup(*column);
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
