#pragma once

#include "social/teams/section/TeamsTabType.h"
#include "social/teams/views/TeamRewardViews.h"
#include "ui/views/ObjectUIView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/TabViews.h"

#include <vector>

class ButtonDelegate;
class Label;

// The frame of the teams screen: its tab buttons, the canvases of the tabs, the locked notice and the side buttons.

struct TeamsTabButtonViewData {
    bool Selected = false;
    TeamsTabType Type = TeamsTabType::None;
    bool Disabled = false;

    bool operator==(const TeamsTabButtonViewData&) const = default;
};

class TeamsTabButton final : public RecordTabButton<TeamsTabButtonViewData> {
public:
    static constexpr const char* EventButtonPressed = "SWITCH TEAMS TAB";

    TeamsTabButton();
};

struct TeamTabCanvasViewData {
    TeamsTabType Selected = TeamsTabType::None;
    bool BingoActive = false;

    bool operator==(const TeamTabCanvasViewData&) const = default;
};

/// The canvases of one tab: enabled while that tab is selected, and the bingo's all the while the bingo runs.
class TeamTabCanvasView final : public UIView<TeamTabCanvasViewData> {
public:
    void SetState(const TeamTabCanvasViewData& state) override;
    TeamsTabType TabType() const { return _tabType; }

private:
    void Configure(const Markup& markup) override;
    void Render() override;

    TeamsTabType _tabType = TeamsTabType::None;
};

struct TeamTabSwitchViewData : ObjectViewData {
    TeamsTabType Selected = TeamsTabType::None;
    bool BingoEventActive = false;
};

class TeamTabSwitchView final : public ObjectUIView<TeamTabSwitchViewData> {
public:
    void SetState(const std::shared_ptr<TeamTabSwitchViewData>& state) override;

private:
    void Render() override;

    std::vector<TeamTabCanvasView*> Canvases() const;
};

/// Hidden until the locked notice is shown.
struct TeamsLockedViewData : ObjectViewData {
    TeamsLockedViewData() : ObjectViewData{true} {}

    std::string UnlockText;
};

class TeamsLockedView final : public ObjectUIView<TeamsLockedViewData> {
    void Render() override;

    Child<Label> _unlockText{"UnlockText"};
};

struct TeamsSideButtonNotificationViewData : ObjectViewData {
    ChestNotificationViewData DmNotifData{"", true};
    ChestNotificationViewData ChatNotifData{"", true};
    ChestNotificationViewData MembersNotifData{"", true};
};

class TeamsSideButtonNotificationView final : public ObjectUIView<TeamsSideButtonNotificationViewData> {
    void Render() override;

    Child<ChestNotificationView> _dmNotificationView{"DmBubble"};
    Child<ChestNotificationView> _chatNotificationView{"ChatBubble"};
    Child<ChestNotificationView> _membersNotificationView{"MembersBubble"};
};

struct TeamsSideButtonsViewData : ObjectViewData {
    SimpleUiButtonViewData DmButtonData;
    SimpleUiButtonViewData ChatButtonData;
    SimpleUiButtonViewData MembersButtonData;
    std::shared_ptr<TeamsSideButtonNotificationViewData> NotificationData =
        std::make_shared<TeamsSideButtonNotificationViewData>();
    bool NoBingo = false;
};

/// Direct messages, chat and, while no bingo runs, the members.
class TeamsSideButtonsView final : public ObjectUIView<TeamsSideButtonsViewData> {
    void Render() override;

    Child<SimpleUiButton> _dmButton{"DmButton"};
    Child<SimpleUiButton> _chatButton{"ChatButton"};
    Child<SimpleUiButton> _membersButton{"MembersButton"};
    Child<TeamsSideButtonNotificationView> _notifications{"Bubbles"};
    /// What shows only while the bingo runs.
    OptionalChild<SceneObject> _noBingoObjects{"BingoOnly"};
};
