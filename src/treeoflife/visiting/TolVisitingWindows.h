/*
 * Declares the data and views of two windows: the neighbours that can be visited, and another
 * player's tree. The data nests as the views do, from window to panel to list to row to the
 * neighbour or timer inside it, so one SetState at the top carries the whole screen. The structs
 * compare member by member. Buttons report by event name, which the receiving code has to match
 * exactly.
 */
#pragma once

#include "game/village/views/VillageTabButton.h"
#include "social/friends/profile/PictureViews.h"
#include "treeoflife/screen/TolScreenViews.h"
#include "ui/views/UIGroupView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredWindow.h"

#include <memory>
#include <string>
#include <vector>

class Image;
class Label;
class UserData;

/// A good that a neighbour's tree grows.
struct TolNeighborGoodData {
    SpritePtr Icon;
    bool HaveGoods = false;

    bool operator==(const TolNeighborGoodData&) const = default;
};

struct TolNeighborsItemViewData {
    // Equality compares this pointer, not the user behind it: a change inside the same UserData
    // leaves two states equal.
    std::shared_ptr<UserData> User;
    // An empty list turns the NoGoods object on; entries beyond TolNeighborsItemView::Goods are
    // ignored.
    std::vector<TolNeighborGoodData> GoodsNeed;
    bool Disabled = false;

    bool operator==(const TolNeighborsItemViewData&) const = default;
};

/// A neighbour with the goods their tree grows, and the button that visits it.
class TolNeighborsItemView final : public UIView<TolNeighborsItemViewData> {
public:
    // One letter short of VISIT_FRIENDS, the button event of the enemy tree window, so the two are
    // easily mixed up.
    static constexpr const char* EventVisitFriend = "VISIT_FRIEND";
    // The number of icon slots. It has to agree with the _good children below and with the array
    // in Render.
    static constexpr int Goods = 5;

private:
    void Render() override;

    Child<UserRawImageView> _picture{"Picture"};
    // Optional, so Render tests it before use; the other children are used without a test.
    OptionalChild<Label> _name{"Name"};
    Child<SceneObject> _noGoods{"NoGoods"};
    Child<Image> _good0{"Good0"};
    Child<Image> _good1{"Good1"};
    Child<Image> _good2{"Good2"};
    Child<Image> _good3{"Good3"};
    Child<Image> _good4{"Good4"};
};

struct TolNeighborsHeaderTimeViewData {
    // Text ready for display: the view sets it as it is, so any formatting happens before it gets
    // here.
    std::string TimeLeft;
    bool Disabled = false;

    bool operator==(const TolNeighborsHeaderTimeViewData&) const = default;
};

/// How long the list has been open; its button asks for new neighbours.
class TolNeighborsHeaderTime final : public UIView<TolNeighborsHeaderTimeViewData> {
public:
    static constexpr const char* EventRefreshNeighbors = "REFRESH_NEIGHBORS";

private:
    void Render() override;

    Child<Label> _time{"Time"};
};

/// One row of the list: a neighbour, the timer or the friends' title.
struct TolNeighborsItemPanelViewData {
    // Switches the title object and nothing else; the neighbour and timer data go to their views
    // whatever its value.
    bool FriendsTitle = false;
    TolNeighborsItemViewData FriendData;
    TolNeighborsHeaderTimeViewData TimerData;
    bool Disabled = false;

    bool operator==(const TolNeighborsItemPanelViewData&) const = default;
};

class TolNeighborsItemPanel final : public UIView<TolNeighborsItemPanelViewData> {
    void Render() override;

    Child<TolNeighborsItemView> _friend;
    Child<TolNeighborsHeaderTime> _timer;
    Child<SceneObject> _friendsTitle{"FriendsTitle"};
};

// Adds nothing to the group view; it gives this row type a class of its own that can be registered
// as a component.
class TolNeighborsItemGroup final : public UIGroupView<TolNeighborsItemPanelViewData> {};

struct TolNeighborsPanelViewData {
    std::vector<TolNeighborsItemPanelViewData> NeighborsData;
    bool Disabled = false;

    bool operator==(const TolNeighborsPanelViewData&) const = default;
};

class TolNeighborsPanelView final : public UIView<TolNeighborsPanelViewData> {
    void Render() override;

    Child<TolNeighborsItemGroup> _group;
};

struct TolVisitorsPanelViewData {
    bool Disabled = false;

    bool operator==(const TolVisitorsPanelViewData&) const = default;
};

/// Nobody visits the player's tree: the panel only says so.
class TolVisitorsPanelView final : public UIView<TolVisitorsPanelViewData> {
    // Empty because the panel's data holds nothing to draw.
    void Render() override {}
};

struct TolVisitFriendsWindowViewData {
    // SetState copies tab and panel data independently, so whoever fills this keeps a tab and its
    // panel in step.
    VillageTabButtonViewData NeighborsButtonData;
    VillageTabButtonViewData VisitorsButtonData;
    TolNeighborsPanelViewData NeighborsPanelViewData;
    TolVisitorsPanelViewData VisitorsPanelViewData;

    bool operator==(const TolVisitFriendsWindowViewData&) const = default;
};

/// The neighbours whose trees the player may visit.
class TolVisitFriendsWindow final : public WiredWindow<class TolVisitFriendsController, TolVisitFriendsWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<VillageTabButton> _neighborsTab{"NeighborsTab"};
    Child<VillageTabButton> _visitorsTab{"VisitorsTab"};
    Child<TolNeighborsPanelView> _neighbors;
    Child<TolVisitorsPanelView> _visitors;
};

struct EnemyTreeOfLifeWindowViewData {
    std::vector<TolProgressViewData> ProgressData;
    SimpleUiTextViewData CarsLeftTextData;
    // The event name is a default member value: replacing this member with fresh data means
    // supplying the name again.
    SimpleUiButtonViewData VisitFriendsButtonData{"VISIT_FRIENDS"};

    bool operator==(const EnemyTreeOfLifeWindowViewData&) const = default;
};

/// Another player's tree: its five fields, where the player may send cars.
class EnemyTreeOfLifeWindow final : public WiredWindow<class EnemyTreeOfLifeController, EnemyTreeOfLifeWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<TolProgressGroupView> _fields;
    Child<SimpleUiText> _carsLeft{"CarsLeft"};
    Child<SimpleUiButton> _visitFriends{"VisitFriends"};
};
