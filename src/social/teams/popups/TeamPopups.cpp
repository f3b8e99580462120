#include "social/teams/popups/TeamPopups.h"

#include "data/Library.h"
#include "economy/CurrencyTweens.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/async/Wait.h"
#include "engine/base/Strings.h"
#include "shell/mechanic/MainMechanicService.h"
#include "social/friends/MeUserData.h"
#include "social/friends/profile/UserInfoController.h"
#include "social/friends/views/UserFrames.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamsService.h"
#include "social/teams/chest/TeamEventService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(TeamIntroPopupController);
REGISTER_SERVICE(TeamGiftClaimController);
REGISTER_SERVICE(TeamsBonusClaimController);
REGISTER_COMPONENT(TeamIntroPopupWindow);
REGISTER_COMPONENT(TeamGiftClaimWindow);
REGISTER_COMPONENT(TeamsBonusClaimWindow);

// The intro.

void TeamIntroPopupController::Open(const std::any& parameters) {
    const auto cache = _library->Get<TeamCacheData>();
    const auto me = _library->Get<MeUserData>();
    const TeamMemberData* owner = nullptr;
    if (cache && cache->MyTeamData)
        for (const TeamMemberData& member : *cache->MyTeamData->Members)
            if (member.Role == TeamMemberRole::Owner) {
                owner = &member;
                break;
            }
    if (!owner || (me && owner->UserData->UserId() == me->UserId())) {
        Dismiss();
        return;
    }
    _lastLeader = owner->UserData;
    const std::string description = cache->MyTeamData->Description();
    _state.TeamDescription = Strings::Trim(description).empty() ? Localize("TeamIntroWelcome") : description;
    _state.PlayerName = owner->UserData->GetName();
    _state.UserFrameViewData = _userFrames->Of(owner->UserData);
    WiredController::Open(parameters);
}

void TeamIntroPopupController::OnClickOpenUserInfo() {
    if (_lastLeader)
        _orchestrator->Open<UserInfoController>(UserDataOfAStranger{_lastLeader});
}

void TeamIntroPopupWindow::SetState(const ViewData& state) {
    if (state.UserFrameViewData)
        _frame->SetState(state.UserFrameViewData);
    _name->SetState({.Text = state.PlayerName});
    _description->SetState({.Text = state.TeamDescription});
    _info->SetState(state.PlayerInfoButtonData);
}

// The free gift.

void TeamGiftClaimController::Open(const std::any& parameters) {
    _animating = false;
    WiredController::Open(parameters);
}

void TeamGiftClaimController::OnOpen() {
    _state.RewardData.clear();
    _currencyTweens->FreezeCoins(true);
    std::vector<PlayerCurrency> rewards;
    _teams->GetTeamGiftRewards(rewards);
    _state.RewardData = TeamEventService::CreateRewardViewDatas(rewards, true);
    _teams->ClaimTeamGift(rewards);
    _state.ShowAnimation = false;
    SetState(_state);
}

Async<> TeamGiftClaimController::ClosePopup() {
    if (std::exchange(_animating, true))
        co_return;
    _state.ShowAnimation = true;
    SetState(_state);
    _currencyTweens->FreezeCoins(false);
    co_await Delay(CloseDelay);
    Dismiss();
}

void TeamGiftClaimController::OnClose() {
    _currencyTweens->FreezeCoins(false);
    _mainMechanic->CheckPopupsAndTryAutoSpin();
}

void TeamGiftClaimWindow::SetState(const ViewData& state) {
    _rewards->SetState(state.RewardData);
    _animation->Clear();
    _animation->Stop();
    _animation->Object().SetActive(state.ShowAnimation);
    if (state.ShowAnimation)
        _animation->Play();
}

// The join reward.

void TeamsBonusClaimController::OnOpen() {
    std::vector<PlayerCurrency> rewards;
    if (!_teams->GetTeamJoinReward(rewards)) {
        Dismiss();
        return;
    }
    TeamsBonusClaimViewData state;
    for (const PlayerCurrency& reward : rewards) {
        using enum CurrencyType;
        if (reward.Type == Coins || reward.Type == Energy || reward.Type == Rolls || reward.Type == TeamToken)
            state.RewardData.push_back(
                {.Type = reward.Type, .Amount = Localization::Instance().GetLocalizedText(reward, false)});
    }
    SetState(state);
}

void TeamsBonusClaimWindow::SetState(const ViewData& state) {
    _rewards->SetState(state.RewardData);
}
