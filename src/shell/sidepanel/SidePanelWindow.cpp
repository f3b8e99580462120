#include "shell/sidepanel/SidePanelWindow.h"

#include "engine/base/Log.h"
#include "shell/sidepanel/SidePanelController.h"

REGISTER_COMPONENT(SidePanelWindow);

template <class TViewData>
void SidePanelWindow::AddBadge(Column& column, std::string_view name, const BadgeSlot<TViewData>& slot) {
    const auto view = std::make_shared<PathSpawnableRefreshableView<TViewData>>(
        "Blueprints/Windows/SidePanels/" + std::string(name), *column.Parent, *this);
    view->SetState(slot);
    column.Views.push_back(view);
}

template <class TSpawnableView>
void SidePanelWindow::AddBadges(Column& column, const auto& slots) {
    for (const auto& slot : slots) {
        const auto view = std::make_shared<TSpawnableView>(*column.Parent, *this);
        view->SetState(slot);
        column.Views.push_back(view);
    }
}

Template EventBadgeSpawnableView::GetResource(const EventBadgeViewData& viewData) {
    _path = viewData.BlueprintPath;
    Template blueprint = LoadTemplate(_path);
    if (!blueprint)
        Log::Error("There is no event badge \"{}\"", _path);
    return blueprint;
}

bool EventBadgeSpawnableView::NeedsViewChange(const EventBadgeViewData& viewData) const {
    return viewData.BlueprintPath != _path;
}

void SidePanelWindow::SetState(const ViewData& state) {
    constexpr Vec2 BoardGameShift{0, -150};
    FillLeftColumns(state);
    FillRightColumns(state);
    if (state.BoardGameSection)
        _right.Parent->SetAnchoredPosition(_right.Parent->AnchoredPosition() + BoardGameShift);
}

void SidePanelWindow::FillLeftColumns(const ViewData& state) {
    AddBadge(_leftTop, "SocialEventBadge", state.SocialEventData);
    AddBadge(_leftTop, "InviteButton", state.InviteButtonData);
    AddBadge(_leftTop, "FbButton", state.FbButtonData);
    AddBadge(_leftTop, "FbButtonDice", state.FbButtonDiceData);
    AddBadges<TieredSpecialOfferSpawnableView>(_leftTop, state.Offers.TieredOffers);
    AddBadge(_leftTop, "PiggyBankBadge", state.PiggyBankData);
    AddBadge(_leftTop, "StoreEventEventBadge", state.CouponData);
    AddBadge(_leftTop, "StoreEventEventBadge", state.PurchaseMultiplierEventData);
    AddBadges<SpecialOfferSpawnableView>(_leftTop, state.Offers.Offers);
    AddBadge(_leftTop, "OutOfSpinsOfferBadge", state.Offers.OutOfSpinsOfferData);
    AddBadge(_leftTop, "OutOfRollsBadge", state.Offers.OutOfRollsOfferData);

    // TODO(buildingevent): BuildingEventBadge, in _leftBot
    // TODO(playroom): BoardGameEventBadge, in _leftBot
}

void SidePanelWindow::FillRightColumns(const ViewData& state) {
    AddBadge(_right, "TournamentBadge", state.TournamentData);
    AddBadge(_right, "RealtimeTournamentBadge", state.RealTimeTournamentData);
    AddBadge(_right, "EndedRealtimeTournamentBadge", state.EndedRealTimeTournamentData);
    AddBadges<EventBadgeSpawnableView>(_right, state.EventSlots());
    AddBadge(_right, "TreeOfLifeBadge", state.TreeOfLifeData);
    AddBadge(_right, "StarWheelBadge", state.StarWheelData);
    // TODO(timedevents): PyramidBadge
    AddBadge(_right, "NewbieOfferBadge", state.Offers.NewbieOfferData);
    AddBadge(_right, "TimerContainer", state.MultiplierData);

    AddBadges<EventBadgeSpawnableView>(_buildingEvents, state.TieredBuildingEventSlots());
    AddBadges<EventBadgeSpawnableView>(_buildingEvents, state.BuildingEventSlots());
}

float SidePanelWindow::FillBarWidth() const {
    const SceneObject* bar = _right.Parent->FindDeep("TournamentBadge/BonusBar/BarRect");
    return bar ? bar->Size().X : 0;
}

float SidePanelWindow::RealtimeFillBarWidth() const {
    const SceneObject* bar = _right.Parent->FindDeep("RealtimeTournamentBadge/BonusBar/BarRect");
    return bar ? bar->Size().X : 0;
}

void SidePanelWindow::Update() {
    WiredWindow::Update();
    for (const Column* column : {&_leftTop, &_leftBot, &_right, &_buildingEvents})
        if (std::ranges::any_of(column->Views, &IOrderView::NeedReorder))
            ReorderGroup(*column);
}

void SidePanelWindow::ReorderGroup(const Column& column) {
    int order = 0;
    for (const auto& view : column.Views)
        if (view->Active())
            view->SetOrder(order++);
}
