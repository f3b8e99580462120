/*
 * Hands view data down from the two visiting windows to their widgets. Each window's SetState
 * gives every child its part; the neighbours' panel passes its list to the group, and each row's
 * panel fills a neighbour, a timer and a title. Nothing is looked up here: the Render methods
 * choose only texts, icons and which objects are active.
 */
#include "treeoflife/visiting/TolVisitingWindows.h"

#include "data/records/UserData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(TolNeighborsItemView);
REGISTER_COMPONENT(TolNeighborsHeaderTime);
REGISTER_COMPONENT(TolNeighborsItemPanel);
REGISTER_COMPONENT(TolNeighborsItemGroup);
REGISTER_COMPONENT(TolNeighborsPanelView);
REGISTER_COMPONENT(TolVisitorsPanelView);
REGISTER_COMPONENT(TolVisitFriendsWindow);
REGISTER_COMPONENT(EnemyTreeOfLifeWindow);

void TolNeighborsItemView::Render() {
    _picture->SetState({.User = State.User});
    // The name label is optional, and a missing user clears its text rather than leaving the last
    // one.
    if (_name)
        _name->SetText(State.User ? State.User->GetName() : std::string());
    _noGoods->SetActive(State.GoodsNeed.empty());
    // Must list exactly Goods children: with Goods raised to 6 and no sixth child, the last entry
    // would be null and the loop would dereference it.
    Image* goods[Goods] = {&*_good0, &*_good1, &*_good2, &*_good3, &*_good4};
    for (size_t i = 0; i < Goods; ++i) {
        // With two goods, slots 0 and 1 show and 2 to 4 are hidden; goods past the fifth are not
        // drawn.
        const bool shown = i < State.GoodsNeed.size();
        goods[i]->Object().SetActive(shown);
        if (shown)
            goods[i]->SetSprite(State.GoodsNeed[i].Icon);
    }
}

void TolNeighborsHeaderTime::Render() {
    _time->SetText(State.TimeLeft);
}

void TolNeighborsItemPanel::Render() {
    _friend->SetState(State.FriendData);
    _timer->SetState(State.TimerData);
    _friendsTitle->SetActive(State.FriendsTitle);
}

void TolNeighborsPanelView::Render() {
    _group->SetState(State.NeighborsData);
}

void TolVisitFriendsWindow::SetState(const ViewData& state) {
    _neighborsTab->SetState(state.NeighborsButtonData);
    _visitorsTab->SetState(state.VisitorsButtonData);
    _neighbors->SetState(state.NeighborsPanelViewData);
    _visitors->SetState(state.VisitorsPanelViewData);
}

void EnemyTreeOfLifeWindow::SetState(const ViewData& state) {
    _fields->SetState(state.ProgressData);
    _carsLeft->SetState(state.CarsLeftTextData);
    _visitFriends->SetState(state.VisitFriendsButtonData);
}
