/*
 * Declares the bingo tab of the teams screen: the data that describes it and the views that draw
 * it. The window's data holds one object per panel, and the game data nests the card, the bets and
 * the animations in the same way. Panel objects are made together with their owner and held by
 * shared pointers, so a freshly built state can be drawn before anything has been filled in. State
 * flows one way, from the window to its children, while the buttons answer through the message
 * strings held in their data.
 */
#pragma once

#include "social/teams/bingo/BingoViews.h"
#include "ui/windows/WiredWindow.h"

#include <memory>
#include <string>
#include <vector>

class TeamBadgeView;

/// The card with its buttons, the token count and the numbers in flight.
struct BingoEventGameViewData : ObjectViewData {
    // The strings in the button data are message keys rather than captions. A handler is bound to
    // the exact text, so a changed spelling here needs the same change where the message is
    // handled.
    SimpleUiButtonViewData InfoButtonData{"A INFO CLICKED"};
    SimpleUiButtonViewData CallButtonData{"CALL CLICKED"};
    SimpleUiButtonViewData AutoCallButtonData{"AUTOCCALL CLICKED"};
    // One entry for each bet button, drawn by StateButtonGroup; the list starts empty, so no bets
    // are offered until it is filled.
    std::vector<std::shared_ptr<StateButtonViewData>> BetButtonDatas;
    SimpleUiButtonViewData ClaimPrizeButtonData{"COMPLETE!!!"};
    std::shared_ptr<BingoGameBoardViewData> GameBoardData = std::make_shared<BingoGameBoardViewData>();
    std::string TokenNumText;
    // Shows or hides the whole counter, not just its text: the flag goes to the Tokens node, which
    // is the parent of the Tokens/Count label.
    bool ShowTokenNum = false;
    // Hits and misses travel in separate lists because each has its own animation group in the
    // view. A called number belongs in one of the two.
    std::vector<std::shared_ptr<BingoEventAnimationViewData>> ItemSuccessAnimations;
    std::vector<std::shared_ptr<BingoEventAnimationViewData>> ItemMissedAnimations;
    std::shared_ptr<BingoEventAnimationViewData> BoardCompletedAnimation =
        std::make_shared<BingoEventAnimationViewData>();
    std::shared_ptr<BingoEventBoardVisualViewData> BoardVisualData = std::make_shared<BingoEventBoardVisualViewData>();
    // Picks the On or Off look of both the call and the auto call button in
    // BingoEventGameView::Render.
    bool AutoCallOn = false;
    std::shared_ptr<ObjectViewData> TutorialPointer = std::make_shared<ObjectViewData>();
};

// Has no code of its own; it gives the group template a concrete name, which the component
// registration and the Bets child need.
class StateButtonGroup final : public UIGroupView<std::shared_ptr<StateButtonViewData>> {};

// Reads everything from the current state in Render and stores nothing between draws, so whatever
// must survive a redraw belongs in the view data.
class BingoEventGameView final : public ObjectUIView<BingoEventGameViewData> {
    void Render() override;

    Child<SimpleUiButton> _info{"Info"};
    Child<SimpleUiButton> _call{"Call"};
    Child<SimpleUiButton> _autoCall{"AutoCall"};
    Child<SimpleUiButton> _claimPrize{"ClaimPrize"};
    // The On and Off nodes sit below the button's own node, so these paths depend on the names of
    // both levels in the layout.
    Child<SceneObject> _callOn{"Call/On"};
    Child<SceneObject> _callOff{"Call/Off"};
    Child<SceneObject> _autoOn{"AutoCall/On"};
    Child<SceneObject> _autoOff{"AutoCall/Off"};
    Child<StateButtonGroup> _bets{"Bets"};
    Child<BingoGameBoardView> _board{"Board"};
    Child<Label> _tokens{"Tokens/Count"};
    Child<SceneObject> _tokenCounter{"Tokens"};
    Child<BingoEventAnimationGroup> _hits{"Hits"};
    Child<BingoEventAnimationGroup> _misses{"Misses"};
    Child<BingoEventAnimationView> _boardCompleted{"BoardComplete"};
    Child<BingoEventBoardVisualView> _visual{"Visual"};
    Child<EmptyObjectView> _pointer{"Pointer"};
};

// Add a panel in three places: its data here, its child in BingoEventWindow, and the line in
// BingoEventWindow::SetState that joins them. Without the last, the panel never receives its data.
struct BingoEventWindowViewData {
    std::shared_ptr<BingoEventGameViewData> GameData = std::make_shared<BingoEventGameViewData>();
    std::shared_ptr<BingoEventLeaderViewData> LeaderData = std::make_shared<BingoEventLeaderViewData>();
    std::shared_ptr<BingoEventMetagameViewData> MetagameData = std::make_shared<BingoEventMetagameViewData>();
    std::shared_ptr<BingoEventEarnedOfflineViewData> EarnedOfflineData =
        std::make_shared<BingoEventEarnedOfflineViewData>();
    // Numbers earned while online use the same data type and view class as those earned offline.
    // The two are separate objects, so both panels can hold different content at once, but a
    // change to the shared type affects both.
    std::shared_ptr<BingoEventEarnedOfflineViewData> EarnedOnlineData =
        std::make_shared<BingoEventEarnedOfflineViewData>();
    std::shared_ptr<BingoEventCompletedMicropopupViewData> CompletedMicropopupData =
        std::make_shared<BingoEventCompletedMicropopupViewData>();
    std::shared_ptr<BingoEventToolboxMicropopupViewData> ToolboxClaimMicropopupData =
        std::make_shared<BingoEventToolboxMicropopupViewData>();
    std::shared_ptr<BingoEventMembersViewData> MembersData = std::make_shared<BingoEventMembersViewData>();
    // BingoOutOfTokensController binds the same key for its own shop button, so the name is used
    // by more than one window.
    SimpleUiButtonViewData GetMoreTokensData{"GO_TO_SHOP_TOKENS"};
    SimpleUiButtonViewData MembersButtonData{"GO_TO_TEAM_MEMBERS"};
    SimpleUiButtonViewData MyTeamInfoButtonData{"MY TEAM INFO"};
    // Filled even when the layout has no such button; the window then leaves it unused.
    SimpleUiButtonViewData FindFriendsButton{"GO_TO_FIND_FRIENDS"};
    SimpleUiButtonViewData LeaderboardButtonData{"GO_TO_TEAM_LEADERBOARD"};
    std::string MyTeamName;
    int BadgeId = 0;
    std::shared_ptr<BingoCollectibleTradeViewData> CollectibleTradeData =
        std::make_shared<BingoCollectibleTradeViewData>();
    std::shared_ptr<BingoSmallMembersViewData> MemberInfoData = std::make_shared<BingoSmallMembersViewData>();
    std::shared_ptr<NeedsUpdateViewData> NeedsUpdateData = std::make_shared<NeedsUpdateViewData>();
};

/// The bingo tab of the teams screen.
class BingoEventWindow final : public WiredWindow<class BingoEventController, BingoEventWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<BingoEventGameView> _gameView{"Game"};
    Child<BingoEventLeaderView> _leaderView{"LeaderPanel"};
    Child<BingoEventMetagameView> _metagameView{"Metagame"};
    Child<BingoEventEarnedOfflineView> _earnedOfflineView{"EarnedOffline"};
    Child<BingoEventEarnedOfflineView> _earnedOnlineView{"EarnedOnline"};
    Child<BingoEventCompletedMicropopupView> _completedMicropopupView{"Completed"};
    Child<BingoEventToolboxMicropopupView> toolboxEventClaimMicropopupView{"SetReward"};
    Child<BingoEventMembersView> _membersView{"Members"};
    Child<BingoCollectibleTradeView> _collectibleTradeView{"Trade"};
    Child<BingoSmallMembersView> _memberInfoView{"MemberList"};
    Child<NeedsUpdateView> _needsUpdateView{"NeedsUpdate"};
    Child<SimpleUiButton> _getMoreTokensButton{"GetTokens"};
    Child<SimpleUiButton> _membersButton{"MembersButton"};
    Child<SimpleUiButton> _myTeamInfoButton{"MyTeamInfo"};
    Child<SimpleUiButton> _leaderboardButton{"LeaderboardButton"};
    // The one child here that may be missing. Test it before use, as SetState does.
    OptionalChild<SimpleUiButton> _findFriendsButton{"FindFriendsButton"};
    Child<Label> _myTeamName{"TeamName"};
    Child<TeamBadgeView> _badgeImage{"TeamBadge"};
};
