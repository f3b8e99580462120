#pragma once

#include "social/teams/members/TeamMemberEntry.h"
#include "ui/views/ObjectUIView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"

#include <memory>
#include <string>
#include <vector>

class Label;

/// The player's team on the teams screen: its name, members and who is online.
struct MyTeamViewData : ObjectViewData {
    std::vector<TeamMemberRowViewData> MyTeamEntryData;
    // TODO(teams): BadgeData, the team's TeamBadgeView record
    std::string TeamName;
    std::string MemberCount;
    SimpleUiButtonViewData InfoButtonData;
    bool HasTeam = false;
    std::shared_ptr<SimpleUiTimerViewData> OnlineData = std::make_shared<SimpleUiTimerViewData>("1/50", false);
};

class MyTeamView final : public ObjectUIView<MyTeamViewData> {
    void Render() override;

    Child<TeamMemberRowGroup> _teamEntryEntryGroup{"Members"};
    Child<Label> _teamName{"TeamName"};
    Child<Label> _memberCount{"MemberCount"};
    Child<SimpleUiButton> _infoButton{"InfoButton"};
    Child<SceneObject> _noTeam{"NoTeam"};
    Child<SimpleUiTimer> _onlineCount{"Online"};
};
