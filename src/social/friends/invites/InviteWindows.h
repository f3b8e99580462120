/*
 * Declares the view data and the widgets of the invite windows: the reward list, the bonus offer
 * and the code search. A controller fills a view data struct and the window's SetState spreads it
 * over its children. The code popup's part sits in the common base InviteCodeViewData, which
 * InviteCodeViews takes by reference from any of the windows.
 */
#pragma once

#include "economy/rewards/TournamentRewardItem.h"
#include "social/friends/invites/InviteFriendsBadgeView.h"
#include "social/friends/invites/InviteFriendsButtonView.h"
#include "social/friends/search/ISearchView.h"
#include "ui/lists/UIGroupViewPooled.h"
#include "ui/windows/WiredWindow.h"

class Label;

/// A reward of the invite list: that of one coming friend.
struct InviteRewardViewData : ObjectViewData {
    // Goes to the "Stage" label, and is not read for the current reward.
    std::string FriendRewardText;
    /// The end of the list, after every reward.
    bool LastEntry = false;
    // The items shown, in the list and for the current reward alike.
    std::vector<TournamentRewardItemViewData> RewardData;
};

/// With `current="true"` it is the reward of the next friend, which shows only its items.
class InviteRewardView final : public ObjectUIView<InviteRewardViewData> {
public:
    void Configure(const Markup& markup) override;

private:
    // Reads State through a pointer, so the view needs an entry that is not null.
    void Render() override;

    bool _current = false;
    // The three optional children may be absent from a layout; Render tests each before it uses
    // it.
    OptionalChild<Label> _stage{"Stage"};
    OptionalChild<SceneObject> _entry{"Entry"};
    OptionalChild<SceneObject> _last{"Last"};
    Child<TournamentRewardGroup> _rewards;
};

class InviteRewardGroupView final : public UIGroupViewPooled<std::shared_ptr<InviteRewardViewData>> {};

/// What the three invite windows share: the own code, its share button and the code popup with the search.
struct InviteCodeViewData : ISearchView {
    SimpleUiButtonViewData CloseCodeInviteData{"CLOSE_CODE_INVITE"};
    // Starts disabled, so the code popup stays hidden until a controller enables it.
    EmptyViewViewData CodeViewData{true};
    SimpleUiTextViewData InviteCodeData;
    SimpleUiButtonViewData ShareCodeData{"SHARE_CODE"};
};

struct InviteFriendsWindowViewData : InviteCodeViewData {
    InviteFriendsButtonViewData FacebookInviteData;
    SimpleUiButtonViewData LinkInviteData{"LINK_INVITE"};
    SimpleUiButtonViewData CodeInviteData{"CODE_INVITE"};
    std::vector<std::shared_ptr<InviteRewardViewData>> InviteRewardData;
    // Allocated at once, so the current reward's view gets a valid entry even if no controller has
    // filled it.
    std::shared_ptr<InviteRewardViewData> CurrentRewardData = std::make_shared<InviteRewardViewData>();
    // The offset given to the reward list, used only when UpdateRewards is set and the list has
    // more than three entries.
    int FocusTo = 0;
    // Guards the costly part of the state: while false, the window keeps the rewards and the
    // Facebook and link buttons it already shows.
    bool UpdateRewards = false;
    // This and CurrentRewardEmpty start out opposite: the end notice disabled, the area of the
    // current reward enabled.
    EmptyViewViewData ReachedEndData{true};
    // Drives the "CurrentRewardArea" child; true disables that area.
    EmptyViewViewData CurrentRewardEmpty{false};
    std::string UserIdText;
};

// Has no update flag, unlike the invite list: each SetState applies all of it. The rewards are
// plain items because the window shows a single bonus, not a row per friend.
struct SuperInviteFriendsWindowViewData : InviteCodeViewData {
    InviteFriendsButtonViewData FacebookInviteData;
    SimpleUiButtonViewData LinkInviteData{"LINK_INVITE"};
    SimpleUiButtonViewData CodeInviteData{"CODE_INVITE"};
    std::vector<TournamentRewardItemViewData> RewardData;
    std::string UserIdText;
};

using InviteFriendsSearchWindowViewData = InviteCodeViewData;

/// The code popup of every invite window, on the popup's root, which it shows and hides.
class InviteCodeViews final : public Component {
public:
    void SetState(const InviteCodeViewData& state);

private:
    Child<SimpleUiText> _code{"InviteCode"};
    Child<SimpleUiButton> _share{"ShareCode"};
    Child<SimpleUiButton> _close{"CloseCodeInvite"};
    // Receives the whole InviteCodeViewData, whose ISearchView base carries the search part.
    Child<SearchPanelView> _search;
};

class InviteFriendsWindow final : public WiredWindow<class InviteFriendsController, InviteFriendsWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<InviteRewardGroupView> _rewards;
    Child<InviteRewardView> _current{"CurrentReward"};
    Child<EmptyView> _currentArea{"CurrentRewardArea"};
    Child<EmptyView> _reachedEnd{"ReachedEnd"};
    Child<InviteFriendsButtonView> _facebook{"FacebookInvite"};
    Child<SimpleUiButton> _link{"LinkInvite"};
    Child<SimpleUiButton> _codeInvite{"CodeInvite"};
    Child<Label> _userId{"UserId"};
    Child<InviteCodeViews> _codeViews;
};

class SuperInviteFriendsWindow final
    : public WiredWindow<class SuperInviteFriendsController, SuperInviteFriendsWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<TournamentRewardGroup> _rewards{"Rewards"};
    Child<InviteFriendsButtonView> _facebook{"FacebookInvite"};
    Child<SimpleUiButton> _link{"LinkInvite"};
    Child<SimpleUiButton> _codeInvite{"CodeInvite"};
    Child<Label> _userId{"UserId"};
    Child<InviteCodeViews> _codeViews;
};

// Consists of the code popup alone, so the shared view data is its entire state.
class InviteFriendsSearchWindow final
    : public WiredWindow<class InviteFriendsSearchController, InviteFriendsSearchWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<InviteCodeViews> _codeViews;
};
