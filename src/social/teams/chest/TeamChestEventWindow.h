/*
 * Declares the data and views of the team chest window. The window's data holds one part for each
 * child view. The timer and the member rows are shared objects, while the chest panel is a plain
 * value compared by its fields. The message names that the controller listens for are constants on
 * the views that send them.
 */
#pragma once

#include "economy/rewards/TournamentRewardItem.h"
#include "engine/base/Event.h"
#include "engine/system/DateTime.h"
#include "net/hub/HubEnums.h"
#include "shell/players/UserFrameView.h"
#include "social/teams/edit/TeamBadgeView.h"
#include "ui/lists/UIGroupViewPooled.h"
#include "ui/views/ObjectUIView.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

class ButtonDelegate;
class Image;
class Label;

// Kept apart from the chest's data so that the controller can change the time on every update and
// redraw this label alone, without pushing the whole state.
struct TeamChestTimerViewData : ObjectViewData {
    std::string Time;
};

class TeamChestTimerView final : public ObjectUIView<TeamChestTimerViewData> {
    void Render() override;
    Child<Label> _text;
};

struct TeamChestEventViewData {
    std::string Title;
    /// From 0 to 1.
    float Percentage = 0;
    // The target in points. The panel uses it only for the subtitle; the bar and the progress text
    // come ready made.
    int MaxProgress = 0;
    // Ready to show, such as "40/100".
    std::string Progress;
    TeamBadgeViewData TeamBadgeData;
    std::string TeamName;
    std::vector<TournamentRewardItemViewData> RewardData;
    bool Disabled = false;

    // Compares every field, so a field added above takes part without further work.
    bool operator==(const TeamChestEventViewData&) const = default;
};

/// The chest, the team's progress and what the chest holds. Its main button sends "OPEN TEAM CHEST"; the info button
/// shows a bubble for a while.
class TeamChestEventView final : public UIView<TeamChestEventViewData> {
public:
    static constexpr const char* OpenTeamChest = "OPEN TEAM CHEST";
    // Seconds that the bubble stays open unless it is closed first.
    static constexpr double TURN_OFF_POPUP_IN = 2;

private:
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override;
    void ToggleBubble();
    // Waits and then hides the bubble; cancelling the returned task is what keeps a closed
    // bubble's wait from acting later.
    Async<> HideLater();

    Child<Label> _title{"Title"};
    Child<Image> _fill{"Fill"};
    Child<Label> _progress{"Value"};
    Child<Label> _subtitle{"Subtitle"};
    Child<Label> _teamName{"TeamName"};
    Child<TeamBadgeView> _teamBadge{"TeamBadge"};
    Child<TournamentRewardGroup> _rewards{"Rewards"};
    Child<ButtonDelegate> _open{"OpenChest"};
    Child<ButtonDelegate> _info{"Info"};
    Child<ButtonDelegate> _bubbleClose{"BubbleClose"};
    Child<SceneObject> _bubble{"Bubble"};
    // The wait that will hide the bubble. It is kept so that ToggleBubble and OnDisable can cancel
    // it.
    Async<> _hide;
};

struct TeamMemberEventEntryViewData : ObjectViewData {
    // Already cut to length by the controller.
    std::string Name;
    std::shared_ptr<UserFrameViewData> UserFrameData;
    /// From 1.
    int Position = 0;
    // The members are ranked by this; 0 for a member who has given nothing.
    int PointsCount = 0;
    // Chooses between the two row backgrounds, _mine for the player and _plate for everybody else.
    bool Me = false;
    // Only Owner and Admin have a mark; any other role shows neither.
    TeamMemberRole Role = TeamMemberRole::None;
    bool Online = false;
    // Filled for every member, but shown only while the member is offline.
    std::string LastSeen;
};

/// A member's points in the chest. Its button sends "OPEN USER INFO".
class TeamMemberEventEntry final : public ObjectUIView<TeamMemberEventEntryViewData> {
public:
    static constexpr const char* OpenUserInfo = "OPEN USER INFO";

private:
    void OnCreated() override;
    void Render() override;

    Child<UserFrameView> _frame;
    Child<ButtonDelegate> _button{"Row"};
    Child<Label> _position{"Position"};
    Child<Label> _points{"Points"};
    Child<Label> _name{"Name"};
    Child<Label> _lastSeen{"LastSeen"};
    Child<SceneObject> _leader{"Leader"};
    Child<SceneObject> _admin{"Admin"};
    Child<SceneObject> _online{"Online"};
    Child<SceneObject> _plate{"Plate"};
    Child<SceneObject> _mine{"Mine"};
    Child<Image> _medal{"Medal"};
};

// The rows arrive already sorted and numbered by the controller; this class adds no order of its
// own.
class TeamMemberEventGroup final : public UIGroupViewPooled<std::shared_ptr<TeamMemberEventEntryViewData>> {};

struct TeamChestEventWindowViewData {
    // Made together with the data, so the controller can write to it before the first SetState.
    // Copies of this struct share the same timer object, which is how a change made in the
    // controller reaches the view.
    std::shared_ptr<TeamChestTimerViewData> EventTimeData = std::make_shared<TeamChestTimerViewData>();
    TeamChestEventViewData EventData;
    std::vector<std::shared_ptr<TeamMemberEventEntryViewData>> TeamMemberDatas;
    // Built from whether the chest is claimable or claimed, as is the completed part below; both
    // are set together in the controller's SetViews.
    EmptyViewViewData ActiveStateData;
    EmptyViewViewData CompletedStateData;
};

/// The running chest: its timer, the chest and the members ranked by their points.
class TeamChestEventWindow final : public WiredWindow<class TeamChestEventController, TeamChestEventWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<TeamChestTimerView> _timer{"Timer"};
    Child<TeamChestEventView> _event{"Chest"};
    Child<TeamMemberEventGroup> _members{"Members"};
    Child<EmptyView> _active{"Active"};
    Child<EmptyView> _completed{"Completed"};
};
