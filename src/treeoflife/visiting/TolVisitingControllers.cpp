/*
 * Runs two linked windows: the list of trees to visit, and the visited tree itself. A click in the
 * list finds the tree's data by user id and passes it to the second controller, which keeps its
 * own copy and decides once, on opening, whether cars may be sent. Both rebuild their view data on
 * update while open, so times and progress stay current. Closing the visited tree leads back to
 * the list.
 */
#include "treeoflife/visiting/TolVisitingControllers.h"

#include "assets/settings/TolServiceSettings.h"
#include "core/Logging.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "data/records/UserData.h"
#include "engine/di/Service.h"
#include "shell/alerts/AlertController.h"
#include "social/friends/social/SocialService.h"
#include "treeoflife/TolCollectorService.h"
#include "treeoflife/TolService.h"
#include "treeoflife/TolSocialService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

class TolGetToWorkController;

REGISTER_SERVICE(TolVisitFriendsController);
REGISTER_WINDOW_KIND(TolVisitFriends, {.SubPopup = true, .Dimmed = false});
REGISTER_SERVICE(EnemyTreeOfLifeController);
REGISTER_WINDOW_KIND(EnemyTreeOfLife, {.Section = true});

void TolVisitFriendsController::OnWindowBound() {
    On("CLOSE", [this] { _orchestrator->Close<TolVisitFriendsController>(); });
    On(VillageTabButton::EventButtonPressed, &TolVisitFriendsController::OnTabSwitched);
    On(TolNeighborsItemView::EventVisitFriend, &TolVisitFriendsController::OnVisitClicked);
    On(TolNeighborsHeaderTime::EventRefreshNeighbors, [] {});
}

void TolVisitFriendsController::OnTabSwitched(const VillageTabButtonViewData& tab) {
    _selectedTabType = tab.Type;
    SetViewDatas();
}

void TolVisitFriendsController::OnOpen() {
    _openedAt = ServerTime::Now();
    // One empty list is enough to refresh both. The rows are then built from whatever the lists
    // hold, and OnUpdate reads them again, so later changes show up without a further call.
    if (_tolSocialService->FriendsList.empty() || _tolSocialService->RandomVictims.empty()) {
        _tolSocialService->RefreshFriends();
        _tolSocialService->RefreshRandomVictims();
    }
    SetViewDatas();
}

void TolVisitFriendsController::OnUpdate() {
    if (IsOpen())
        SetViewDatas();
}

TolNeighborsItemViewData TolVisitFriendsController::Neighbor(const TolVisitingData& tree,
                                                             std::shared_ptr<UserData> user) const {
    TolNeighborsItemViewData neighbor{.User = std::move(user)};
    for (const TolResourceProgress& field : tree.Resources) {
        // The visitor has to outnumber the home cars: 2 against 1 takes the field, while 2 against
        // 2 does not. A field without visitor cars is never taken.
        const bool taken =
            field.VisitorCollectors.Count > 0 && field.HomeCollectors.Count < field.VisitorCollectors.Count;
        // Only goods that can still be had are listed, so inactive, collected and taken fields are
        // left out.
        if (field.Active && !field.Collected && !taken)
            neighbor.GoodsNeed.push_back({_tolService->ResourceImage(field.Type, 1), false});
    }
    return neighbor;
}

void TolVisitFriendsController::SetViewDatas() {
    using enum VillageTabType;
    _state.NeighborsButtonData.Type = Neighbors;
    _state.NeighborsButtonData.Selected = _selectedTabType == Neighbors;
    _state.VisitorsButtonData.Type = Visitors;
    _state.VisitorsButtonData.Selected = _selectedTabType == Visitors;
    // Switching tabs only turns the panels on and off; the neighbour rows below are built
    // whichever tab is selected.
    _state.NeighborsPanelViewData.Disabled = _selectedTabType != Neighbors;
    _state.VisitorsPanelViewData.Disabled = _selectedTabType != Visitors;

    auto& rows = _state.NeighborsPanelViewData.NeighborsData;
    rows.clear();
    // Real time, whatever the frame rate.
    const TimeSpan open = std::max(ServerTime::Now() - _openedAt, TimeSpan());
    // The first row carries only the timer. Its time is cut to whole seconds, so 61.9 seconds
    // count as 61, and the lower bound of zero covers a server clock that falls behind the opening
    // time.
    rows.push_back({.FriendData = {.Disabled = true},
                    .TimerData = {DateTimeExtensions::ToPrettySimpleTime(
                        TimeSpan::FromSeconds(std::floor(open.TotalSeconds())))}});
    // These rows get a user record made from the id alone, while the friends' records below come
    // from the social service.
    for (const TolVisitingData& tree : _tolSocialService->RandomVictims)
        rows.push_back(
            {.FriendData = Neighbor(tree, std::make_shared<UserData>(tree.UserId)), .TimerData = {.Disabled = true}});
    rows.push_back({.FriendsTitle = true, .FriendData = {.Disabled = true}, .TimerData = {.Disabled = true}});
    for (const TolVisitingData& tree : _tolSocialService->FriendsList)
        rows.push_back({.FriendData = Neighbor(tree, _socialService->GetUserData(tree.UserId, {})),
                        .TimerData = {.Disabled = true}});
    SetState(_state);
}

void TolVisitFriendsController::OnVisitClicked(const TolNeighborsItemViewData& item) {
    const std::string userId = item.User ? item.User->UserId() : std::string();
    Logging::LogMethod("Pressed here... " + userId);
    // The row's user record holds the id in its normal form, and the trees hold theirs as written.
    const auto find = [&](const std::vector<TolVisitingData>& trees) -> const TolVisitingData* {
        // Each stored id is passed through a UserData to bring it into the same form as the
        // clicked one; comparing the raw text could miss a tree that is in the list.
        const auto tree = std::ranges::find_if(
            trees, [&](const TolVisitingData& each) { return UserData(each.UserId).UserId() == userId; });
        return tree == trees.end() ? nullptr : &*tree;
    };
    // The random trees are searched first, so a player found in both lists opens with that entry.
    // If neither has the id, the click does nothing.
    const TolVisitingData* tree = find(_tolSocialService->RandomVictims);
    if (!tree)
        tree = find(_tolSocialService->FriendsList);
    if (tree)
        _orchestrator->OpenAndClose<EnemyTreeOfLifeController, TolVisitFriendsController>(*tree);
}

void EnemyTreeOfLifeController::Open(const std::any& parameters) {
    // The pointer form of any_cast answers null for an empty or differently typed parameter
    // instead of throwing, which leads to the branch without a tree.
    if (const auto* tree = std::any_cast<TolVisitingData>(&parameters)) {
        // The copy keeps the open window independent of the social service's lists, which a
        // refresh may change.
        _visitingData = *tree;
        // Has to be set before the check, because CheckIfCanAssign only ever clears it.
        _canAssign = true;
        CheckIfCanAssign();
    } else {
        _visitingData.reset();
        _canAssign = false;
    }
    WiredController::Open(parameters);
}

void EnemyTreeOfLifeController::OnWindowBound() {
    On("VISIT_FRIENDS", [this] { _uiOrchestrator->Open<TolVisitFriendsController>(); });
    On("CLOSE", [this] { _uiOrchestrator->OpenAndClose<TolVisitFriendsController, EnemyTreeOfLifeController>(); });
    On(TolProgressView::EventResourcePressed, &EnemyTreeOfLifeController::PressedResource);
    EmptyState();
}

void EnemyTreeOfLifeController::OnClose() {
    EmptyState();
}

// One field with another player's visiting cars closes the whole tree, not just that field. The
// player's own cars do not count against it. It reads _visitingData without a test, so it may only
// be called once that is set.
void EnemyTreeOfLifeController::CheckIfCanAssign() {
    const auto me = _data->Get<MeUserData>();
    const std::string myId = me ? me->UserId() : std::string();
    for (const TolResourceProgress& field : _visitingData->Resources)
        if (field.VisitorCollectors.Count > 0 && field.VisitorCollectors.UserId != myId)
            _canAssign = false;
}

void EnemyTreeOfLifeController::OnUpdate() {
    if (!IsOpen() || !_visitingData)
        return;
    _state.CarsLeftTextData.Text = Localize("CarsLeft", _tolCollectorService->FreeCollectors());
    // A tree with the minimum creation time is shown as five empty fields, but the count of free
    // cars is still updated.
    if (_visitingData->Created == DateTime::MinValue()) {
        EmptyState();
    } else {
        _state.ProgressData.clear();
        // The position in Resources travels with the view as its index, and PressedResource uses
        // it to find the field again.
        for (size_t i = 0; i < _visitingData->Resources.size(); ++i)
            _state.ProgressData.push_back(ConvertToView(_visitingData->Resources[i], static_cast<int>(i)));
    }
    SetState(_state);
}

TolProgressViewData EnemyTreeOfLifeController::ConvertToView(TolResourceProgress& field, int index) {
    // Cars on an inactive field do not count as working, so the collector and the time stay
    // disabled there. The player's own record is shown only if the visiting cars are theirs and
    // the profile is loaded; otherwise the field is asked for the other player.
    const bool working = field.Active && field.HasCollector();
    const bool mine = field.VisitorCollecting();
    const auto me = _data->Get<MeUserData>();
    std::shared_ptr<UserData> user = mine && me ? std::make_shared<UserData>(*me) : field.GetEnemyData(*_social);
    return {
        .Collector = {user, field.CollectorsOnIt(), !working, _tolService->CollectorImage(mine)},
        .Resource = {!field.Active, _tolService->ResourceImage(field.Type, 1)},
        .TimeData = {!working, DateTimeExtensions::ToPrettySimpleTime(_tolService->TimeLeft(field, -1))},
        .CarAnimationData = {field.HasCollector(), _tolService->IsBoostActive()},
        .WholeObjectData = EmptyViewViewData(!field.Active),
        .Progress = field.Active ? _tolService->CalculateProgress(field) : 0,
        .Index = index,
    };
}

// Fills the window with five disabled placeholders, so the previous tree's fields do not remain
// after closing. Their disabled resource also makes PressedResource ignore a press on them.
void EnemyTreeOfLifeController::EmptyState() {
    _state.ProgressData.clear();
    for (int index = 0; index < 5; ++index)
        _state.ProgressData.push_back({.Collector = {.Disabled = true},
                                       .Resource = {.Disabled = true},
                                       .TimeData = {.Disabled = true},
                                       .WholeObjectData = EmptyViewViewData(true),
                                       .Index = index});
    SetState(_state);
}

void EnemyTreeOfLifeController::PressedResource(const TolProgressViewData& item) {
    // The index is checked against the current data, because the pressed item is a view that may
    // come from an earlier state.
    if (!_canAssign || item.Resource.Disabled || !_visitingData || item.Index < 0 ||
        item.Index >= static_cast<int>(_visitingData->Resources.size()))
        return;
    const TolResourceProgress& field = _visitingData->Resources[item.Index];
    const double seconds = _tolService->TimeLeft(field, -1).TotalSeconds();
    const int threshold = _tolSettings->MinEnemyCollectingThresholdSeconds;
    // The limit applies only to a field that already has collectors. With a threshold of 60, a
    // field with 2 cars and 60 seconds left is refused, one with 61 seconds is accepted, and one
    // without cars is accepted whatever its time.
    if (seconds <= threshold && field.CollectorsOnIt() != 0) {
        _alertController->ShowAlert(
            Localize("CantAssignCarsAnymore", DateTimeExtensions::ToPrettySimpleTime(TimeSpan::FromSeconds(threshold))),
            AlertType::Error);
        return;
    }
    _uiOrchestrator->Open<TolGetToWorkController>(field);
}
