/*
 * Holds what a player's profile shows, as plain view data, and the window whose `SetState`
 * receives that data as a whole. Buttons are described by data of their own, each with the name of
 * an event. The records for the player, the frame and the two change panels are shared pointers,
 * so the window data refers to them and does not own a private copy.
 */
#pragma once

#include "data/records/UserData.h"
#include "shell/players/UserFrameView.h"
#include "social/friends/profile/PictureViews.h"
#include "social/friends/profile/TrophyItemView.h"
#include "social/friends/rename/NameChangeView.h"
#include "social/teams/edit/TeamBadgeView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/windows/WiredWindow.h"

class Label;

struct UserInfoWindowViewData {
    // Null until it is set, like the other shared pointers here; a default-constructed state names
    // no player.
    std::shared_ptr<UserData> User;
    std::shared_ptr<UserFrameViewData> UserFrameData;
    int PlayerLevel = 0;
    int TicketCount = 0;
    bool HasTeam = false;
    std::string TeamName;
    // The running totals are 64-bit, since a sum of coins can pass 2,147,483,647, where a 32-bit
    // `int` ends.
    int64_t TotalCoins = 0;
    int64_t TotalAttacks = 0;
    int64_t TotalRaids = 0;
    int64_t VillageLevel = 0;
    DateTime LastSeen;
    TeamBadgeViewData TeamBadge;
    SimpleUiButtonViewData InviteButtonData{"SendInvite", true};
    SimpleUiButtonViewData AddFriendButtonData{"AddFriend", true};
    SimpleUiButtonViewData ActionPanelButtonData{"OpenActionPanel", true};
    SimpleUiButtonViewData SendMessageButtonData{"SendMessage", true};
    SimpleUiButtonViewData NameChangeButtonData{"EventChangeNicknamePressed", true};
    SimpleUiButtonViewData SendGiftButtonData{"SendGift", true};
    SimpleUiButtonViewData PictureChangeButtonData{"PictureChangedPressed", true};
    bool ImageLoading = true;
    bool BigLoading = false;
    /// Every kind of trophy, in the order of its visuals, with the subject's count.
    std::vector<TrophyItemViewData> Trophies;
    std::shared_ptr<NameChangeViewData> NameChangeData;
    std::shared_ptr<PictureChangeViewData> PictureChangeData;
};

/// A player's profile: their picture, level, tickets, team and statistics, and what the player can do about them.
class UserInfoWindow final : public WiredWindow<class UserInfoController, UserInfoWindowViewData> {
public:
    /// The name as the window shows it: 14 characters or more become the first 13 and "..".
    static std::string ShownName(const UserData* user);

    // Takes the complete state each time, so a caller that changes one field still passes all the
    // others with it.
    void SetState(const ViewData& state) override;

private:
    Child<UserFrameView> _frame;
    // The string tells apart children of the same type, such as the many labels. `_frame`,
    // `_trophies` and the two change views are each the only child of their type here and give
    // none.
    Child<Label> _name{"Name"};
    Child<Label> _level{"PlayerLevel"};
    Child<Label> _tickets{"Tickets"};
    Child<Label> _coins{"Coins"};
    Child<Label> _villageLevel{"VillageLevel"};
    Child<Label> _attacks{"Attacks"};
    Child<Label> _raids{"Raids"};
    Child<SceneObject> _team{"Team"};
    Child<SceneObject> _lastSeenItem{"LastSeenItem"};
    Child<Label> _lastSeen{"LastSeen"};
    // Writing `class` inside the template argument declares the service in place, so this header
    // needs no include for it.
    Inject<class TeamsService> _teams;
    Child<Label> _teamName{"TeamName"};
    Child<TeamBadgeView> _teamBadge{"TeamBadge"};
    Child<SceneObject> _loading{"Loading"};
    Child<SceneObject> _content{"Content"};
    Child<SceneObject> _bigLoading{"BigLoading"};
    Child<SimpleUiButton> _invite{"Invite"};
    Child<SimpleUiButton> _addFriend{"AddFriend"};
    Child<SimpleUiButton> _actionPanel{"ActionPanel"};
    Child<SimpleUiButton> _sendMessage{"SendMessage"};
    Child<SimpleUiButton> _sendGift{"SendGift"};
    Child<SimpleUiButton> _nameChange{"NameChange"};
    Child<SimpleUiButton> _pictureChange{"PictureChange"};
    Child<TrophyItemGroup> _trophies;
    Child<NameChangeView> _nameChangeView;
    Child<PictureChangeView> _pictureChangeView;
};
