#pragma once

#include "engine/base/Math.h"
#include "engine/di/Inject.h"
#include "engine/scene/Child.h"
#include "social/teams/TeamMemberEntryData.h"
#include "ui/lists/UIPooledGroupViewBase.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIView.h"
#include "ui/widgets/PlaceholderViews.h"

#include <string>

class ButtonDelegate;
class Image;
class Label;
class Library;
class UserFrameView;

/// One member of a team: picture, name, rank with a medal for the first three, tickets, donations, bingo calls,
/// role, and online or how long ago they were seen. The player's own entry follows their tickets as they change.
///
/// Its buttons tell the window around it, with the entry itself as the event's data.
class TeamMemberEntry final : public ObjectUIView<TeamMemberEntryViewData> {
public:
    static constexpr const char* EventOpenUserInfoPressed = "OPEN USER INFO";
    static constexpr const char* EventTeamMemberKickButton = "TeamMemberKickButton_Pressed";
    /// Longer names are cut, and end in "..".
    static constexpr size_t LongestName = 13;

    TeamMemberEntry* WithSelf() { return this; }
    void SetState(const std::shared_ptr<TeamMemberEntryViewData>& state) override;
    /// The name as the entry shows it.
    static std::string ShownName(const TeamMemberEntryViewData& data, const Library& library);

private:
    void Configure(const Markup& markup) override;
    void Render() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void ApplyVisibility();
    void SetMedal();
    void OpenUserInfo();
    void Kick();

    Inject<Library> _data;
    Child<UserFrameView> _userFrameView;
    Child<Image> _panelImage{"Panel"};
    Child<Label> _playerName{"Name"};
    Child<Label> _position{"Position"};
    Child<Label> _ticketCount{"Tickets"};
    Child<Label> _playerLevel{"PlayerLevel"};
    Child<Image> _medal{"Medal"};
    Child<EmptyView> _statusLeader{"Leader"};
    Child<EmptyView> _statusAdmin{"Admin"};
    Child<EmptyView> _statusOnline{"Online"};
    Child<Label> _helpCount{"Helps"};
    /// The whole entry, but its kick button.
    Child<ButtonDelegate> _buttonOpenUserInfoPanel{"Panel"};
    Child<SceneObject> _callsContainer{"Calls"};
    Child<Label> _callsCount{"CallsCount"};
    Child<Label> _lastSeen{"LastSeen"};
    Child<ButtonDelegate> _kickButton{"Kick"};
    Child<SceneObject> _kickButtonObject{"Kick"};
    Color _meColor{1, 0.93f, 0.7f, 1};
};

class TeamMemberEntryGroup final : public UISimpleGroupPooled<std::shared_ptr<TeamMemberEntryViewData>> {};

/// A row of the my-team panel: a title, or a member.
struct TeamMemberRowViewData {
    enum class RowType { Title = 0, Member = 1 };

    RowType Type = RowType::Title;
    std::string Title;
    std::shared_ptr<TeamMemberEntryViewData> MemberData;

    bool operator==(const TeamMemberRowViewData&) const = default;
};

class TeamMemberRow final : public UIView<TeamMemberRowViewData> {
    void Render() override;

    Child<Label> _titleText{"TitleText"};
    Child<TeamMemberEntry> _entry;
    Child<EmptyView> _title{"Title"};
    Child<EmptyView> _member{"Member"};
};

class TeamMemberRowGroup final : public UISimpleGroupPooled<TeamMemberRowViewData> {};
