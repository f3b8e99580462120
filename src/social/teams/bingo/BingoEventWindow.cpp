/*
 * Passes the bingo tab's view data down to its child views, in two levels. The window hands each
 * panel, button and label its own part of the state, and the game view does the same for the card,
 * the bets and the number animations. Neither keeps figures of its own or decides anything about
 * the game; the sole choice made here is which of two looks the call buttons take.
 */
#include "social/teams/bingo/BingoEventWindow.h"

#include "engine/ui/Label.h"
#include "social/teams/bingo/BingoEventController.h"
#include "social/teams/edit/TeamBadgeView.h"

REGISTER_COMPONENT(StateButtonGroup);
REGISTER_COMPONENT(BingoEventGameView);
REGISTER_COMPONENT(BingoEventWindow);

void BingoEventGameView::Render() {
    const BingoEventGameViewData& game = *State;
    _info->SetState(game.InfoButtonData);
    _call->SetState(game.CallButtonData);
    _autoCall->SetState(game.AutoCallButtonData);
    _claimPrize->SetState(game.ClaimPrizeButtonData);
    // One flag drives two opposite pairs. With auto call on, AutoCall/On and Call/Off show; with
    // it off, AutoCall/Off and Call/On do. Switch the four together, or the two buttons will
    // disagree.
    _autoOn->SetActive(game.AutoCallOn);
    _autoOff->SetActive(!game.AutoCallOn);
    _callOn->SetActive(!game.AutoCallOn);
    _callOff->SetActive(game.AutoCallOn);
    _tokens->SetText(game.TokenNumText);
    _tokenCounter->SetActive(game.ShowTokenNum);
    _bets->SetState(game.BetButtonDatas);
    _board->SetState(game.GameBoardData);
    _hits->SetState(game.ItemSuccessAnimations);
    _misses->SetState(game.ItemMissedAnimations);
    _boardCompleted->SetState(game.BoardCompletedAnimation);
    _visual->SetState(game.BoardVisualData);
    _pointer->SetState(game.TutorialPointer);
}

void BingoEventWindow::SetState(const ViewData& state) {
    _gameView->SetState(state.GameData);
    _leaderView->SetState(state.LeaderData);
    _metagameView->SetState(state.MetagameData);
    _earnedOfflineView->SetState(state.EarnedOfflineData);
    _earnedOnlineView->SetState(state.EarnedOnlineData);
    _completedMicropopupView->SetState(state.CompletedMicropopupData);
    toolboxEventClaimMicropopupView->SetState(state.ToolboxClaimMicropopupData);
    _membersView->SetState(state.MembersData);
    _collectibleTradeView->SetState(state.CollectibleTradeData);
    _memberInfoView->SetState(state.MemberInfoData);
    _needsUpdateView->SetState(state.NeedsUpdateData);
    _getMoreTokensButton->SetState(state.GetMoreTokensData);
    _membersButton->SetState(state.MembersButtonData);
    _myTeamInfoButton->SetState(state.MyTeamInfoButtonData);
    _leaderboardButton->SetState(state.LeaderboardButtonData);
    // This child is optional, so a layout may lack the button; its view data exists either way.
    if (_findFriendsButton)
        _findFriendsButton->SetState(state.FindFriendsButton);
    _myTeamName->SetText(state.MyTeamName);
    _badgeImage->SetState({state.BadgeId});
}
