/*
 * Holds the data and the widgets of a popup that has two faces, the question and the
 * congratulation, with a flag for the visibility of each. The defaults describe the question, so a
 * fresh state can be shown once its texts and portraits are filled in.
 */
#pragma once

#include "engine/scene/Child.h"
#include "shell/players/UserFrameView.h"
#include "social/teams/edit/TeamBadgeView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

class Label;

struct TeamsSocialInfoWindowViewData {
    std::shared_ptr<UserFrameViewData> SocialInfoFrameViewData;
    TeamBadgeViewData TeamBadge;
    std::string InviteText;
    std::string JoinedText;
    // These strings repeat the event constants of the controller, so a change on one side has to
    // be made on the other too.
    SimpleUiButtonViewData AcceptButtonData{"ACCEPT_TEAM_INVITE"};
    SimpleUiButtonViewData RejectButtonData{"REJECT_TEAM_INVITE"};
    SimpleUiButtonViewData OkButtonData{"CONGRATS_OK"};
    // True means hidden. Turning the popup over to the congratulation takes both flags, this one
    // to true and the next to false.
    EmptyViewViewData InviteAreaView{false};
    EmptyViewViewData CongratsAreaView{true};
    std::string InviteTitle;
    std::string AcceptTitle;
    std::shared_ptr<UserFrameViewData> AcceptSocialInfoFrameViewData;
    // Starts hidden. Copies of the state share this object through the pointer, so a change made
    // through one copy reaches the others.
    std::shared_ptr<ObjectViewData> Loader = [] {
        auto hidden = std::make_shared<ObjectViewData>();
        hidden->Disabled = true;
        return hidden;
    }();
};

/// A team's invitation to the player, or a player's request to join the player's team, and then the congratulation.
class TeamsSocialInfoWindow final : public WiredWindow<class TeamsSocialInfoController, TeamsSocialInfoWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<UserFrameView> _userView{"Asker"};
    Child<Label> _inviteText{"InviteText"};
    Child<Label> _joinedText{"JoinedText"};
    Child<SimpleUiButton> _acceptButton{"Accept"};
    Child<SimpleUiButton> _rejectButton{"Reject"};
    Child<SimpleUiButton> _okButton{"Ok"};
    Child<EmptyView> _inviteArea{"InviteArea"};
    Child<EmptyView> _congratsArea{"CongratsArea"};
    Child<Label> _inviteTitle{"InviteTitle"};
    Child<Label> _acceptTitle{"AcceptTitle"};
    Child<UserFrameView> _acceptUser{"Joiner"};
    Child<LoaderView> _acceptLoader{"AcceptLoader"};
    Child<TeamBadgeView> _teamBadge{"TeamBadge"};
};
