#include "shell/sidepanel/SidePanelWindow.h"

#include "shell/sidepanel/SidePanelController.h"
#include "ui/automation/AutomationActions.h"

#include <array>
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
        SideBadgeColumn host{*column.Parent, *this, column.Views};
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
    // The badge templates' roots, by the offer types and the board game's event type that name them.
    constexpr std::array<std::pair<std::array<std::string_view, 2>, std::string_view>, 4> Badges{{
        {{"Simple", "1"}, "SpecialOfferBadge"},
        {{"Tiered", "2"}, "TieredBadge"},
        {{"Newbie", "3"}, "NewbieOfferBadge"},
        {{"BoardGame", "55"}, "BoardGameBadge"},
    }};
    for (const auto& [names, id] : Badges) {
        if (std::ranges::find(names, target) == names.end())
            continue;
        // Only the first badge of its kind counts, even while another of the kind shows.
        SceneObject* badge = Object().FindDeep(id);
        if (badge && badge->IsActiveInHierarchy())
            return std::make_unique<PressOnProp>(*badge);
        break;
    }
    return std::make_unique<IdleAction>();
}
