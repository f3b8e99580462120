/*
 * Decides and pays what a team gives the player, and keeps the list of invitations to other teams.
 * Both rewards work from marks in the team cache, a time for the gift and a flag for the join
 * reward, and each mark is set before the deposits. The join reward takes one of two routes by
 * config group: redeemed in the join flow, or redeemed later when its claim popup can be shown.
 * Invitations, live or gathered offline, pass through one filter before they can be shown.
 */
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/configs/DynamicConfig.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "events/core/EventService.h"
#include "net/signals/TeamHubSignals.h"
#include "net/telemetry/EventQueue.h"
#include "shell/mechanic/MainMechanicService.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamConfigs.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsService.h"

#include "net/profile/DataLoader.h"
#include "social/teams/TeamsSettings.h"
#include "social/teams/invites/TeamsSocialInfoController.h"
#include "social/teams/popups/TeamPopups.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

// The free gift of every twelve hours, the reward for joining a team once, and invitations to teams. The gift is
// decided and paid on the device.

namespace {

int64_t AmountOf(const std::vector<PlayerCurrency>& rewards, CurrencyType type) {
    // Adds up repeated entries of a type, and gives 0 for a type that is not in the list.
    int64_t amount = 0;
    for (const PlayerCurrency& reward : rewards)
        if (reward.Type == type)
            amount += reward.Count;
    return amount;
}

} // namespace

bool TeamsService::CanClaimTeamGift(int64_t& secondsLeft) const {
    // Without a team the answer is false with 0 seconds left, so callers must go by the return
    // value and not by the seconds.
    secondsLeft = 0;
    const auto cache = Cache();
    if (!cache || !cache->IsInTeam())
        return false;
    // With a period of twelve hours, or 43200 seconds, and a gift at 100000, the time 140000
    // leaves 3200 and 143200 leaves 0, which can be claimed. Later the value turns negative.
    secondsLeft = cache->LastFreeTeamGift + TeamGiftPeriod - ServerTime::Now().ToUnixTimestamp();
    return secondsLeft <= 0;
}

void TeamsService::GetTeamGiftRewards(std::vector<PlayerCurrency>& rewards) const {
    const auto config = _library->Get<DynamicConfig>();
    const std::vector<PlayerCurrency>& source = config && !config->Get(DynamicConfigKeys::TeamGiftRewards).empty()
                                                    ? config->Get(DynamicConfigKeys::TeamGiftRewards)
                                                    : _settings->TeamFreeGiftRewards;
    // Appends to what the caller passes, and the loop below goes over the entire list. Pass an
    // empty list, or earlier entries are filtered and adjusted as well.
    rewards.insert(rewards.end(), source.begin(), source.end());
    const bool building = _eventService->IsEventActive(TlEventType::Building);
    // Goes from the back so that erasing moves just entries already handled. Testing before the
    // decrement ends the loop after index 0, where an unsigned index could not go below zero.
    for (size_t index = rewards.size(); index-- > 0;) {
        const CurrencyType type = rewards[index].Type;
        // Tool boxes are handed out just while the building event runs.
        if ((type == CurrencyType::ToolBoxRegular || type == CurrencyType::ToolBoxSpecial) && !building)
            rewards.erase(rewards.begin() + static_cast<std::ptrdiff_t>(index));
        else
            rewards[index] = _currencyAdjustment->AdjustCoinAmountWithCoef(rewards[index]);
    }
}

void TeamsService::ClaimTeamGift(const std::vector<PlayerCurrency>& rewards) {
    const auto cache = Cache();
    if (!cache)
        return;
    // Restarts the wait, then pays whatever list it is given, so CanClaimTeamGift has to be asked
    // beforehand.
    cache->LastFreeTeamGift = ServerTime::Now().ToUnixTimestamp();
    for (const PlayerCurrency& reward : rewards)
        _currency->TryDeposit(reward, CurrencyOperationContext::TeamGiftReward());
    _eventQueue->Enqueue("team-free-gift-claim", Json::Object({{"Rewards", ToJson(rewards)}}).ToText());
    _signal->Fire<TeamTokensUpdatedSignal>();
    _signal->Fire<TeamGiftStateChangedSignal>();
    _teamGiftAvailable = false;
}

bool TeamsService::GetTeamJoinReward(std::vector<PlayerCurrency>& rewards) const {
    // Assigns the list, unlike GetTeamGiftRewards, so anything already in it is replaced.
    if (_manifest->InGroup(ConfigManifestService::BOARD_GAME))
        rewards = {{CurrencyType::Coins, 10'000}, {CurrencyType::TeamToken, 100}, {CurrencyType::Rolls, 2}};
    else
        rewards = {{CurrencyType::Coins, 10'000}, {CurrencyType::Energy, 20}, {CurrencyType::Rolls, 5}};
    return true;
}

bool TeamsService::TryRedeemJoinReward() {
    const auto cache = Cache();
    if (!cache || cache->JoinTeamRewardRedeemed)
        return false;
    std::vector<PlayerCurrency> rewards;
    GetTeamJoinReward(rewards);
    // Marked before paying, so that a save in between never pays it twice.
    cache->JoinTeamRewardRedeemed = true;
    for (const PlayerCurrency& reward : rewards)
        _currency->TryDeposit(reward, CurrencyOperationContext::JoinTeamReward());
    // Saved at once: the server has the player in the team already, so a reward lost to a crash is never paid.
    _dataLoader->SaveGame();
    // Both groups report the same four fields, with 0 for what was not paid: Energy 0 and
    // TeamToken 100 in the board game group, Energy 20 and TeamToken 0 outside it.
    _eventQueue->Enqueue("team_join_reward", Json::Object({{"Coins", AmountOf(rewards, CurrencyType::Coins)},
                                                           {"Energy", AmountOf(rewards, CurrencyType::Energy)},
                                                           {"TeamToken", AmountOf(rewards, CurrencyType::TeamToken)},
                                                           {"Rolls", AmountOf(rewards, CurrencyType::Rolls)}}));
    return true;
}

void TeamsService::TryShowTeamJoinPopupFlow(bool showIntro) {
    // In the board game group nothing is paid here; the reward stays due until
    // TryShowTeamJoinReward can open its popup.
    if (!_manifest->InGroup(ConfigManifestService::BOARD_GAME)) {
        TryRedeemJoinReward();
        if (showIntro)
            _orchestrator->Open<TeamIntroPopupController>();
    }
    _signal->Fire<UpdateDefaultTeamTokenBetSignal>();
}

bool TeamsService::TryShowTeamJoinReward() {
    // TryRedeemJoinReward must stay last in the condition: it pays, so it may run just when the
    // other checks have passed. Its false also keeps the popup from opening a second time.
    if (!_manifest->InGroup(ConfigManifestService::BOARD_GAME) || !IsTeamsUnlocked() || !HasTeam() ||
        !TryRedeemJoinReward())
        return false;
    _orchestrator->Open<TeamsBonusClaimController>();
    return true;
}

void TeamsService::CheckIntroPopup() {
    if (const auto cache = Cache())
        cache->PopUpShowed = true;
}

void TeamsService::SendTeamInvite(const UserData& user, std::function<void(bool)> callback) {
    InviteToTeamRequest request{
        .UserId = user.UserId(), .FbId = user.FbId, .Name = user.GetName(), .Tickets = user.Tickets};
    // Must come before the call below, which moves the request away and would leave its strings
    // unspecified.
    _eventQueue->Enqueue("team_invite_sent", Json::Object({{"UserId", request.UserId},
                                                           {"FbId", request.FbId},
                                                           {"Tickets", request.Tickets},
                                                           {"Name", request.Name}}));
    _calls->InviteToTeam(std::move(request), WeakCallback<bool>(this, [callback](bool success) {
                             if (callback)
                                 callback(success);
                         }));
}

void TeamsService::RejectInvite(const TeamInviteReceivedRequest& request) {
    _calls->RemoveInvite({.InviteId = request.Id}, {});
}

void TeamsService::HandleTeamInvites(const TeamInviteReceivedSignal& signal) {
    // Stored before the screen is checked, so an invitation that arrives during a spin is kept
    // even though it is not shown then.
    AddInviteIfTeamIsUnq(signal.InviteData);
    if (_orchestrator->IsScreenClear() && !_mainMechanic->IsSpinning())
        _socialInfo->TryShowInvitesToOtherTeams();
}

void TeamsService::AddInviteIfTeamIsUnq(const TeamInviteReceivedRequest& invite) {
    // Compares teams, not invitation ids: of invitations 7 and 9 from the same team, just the
    // first to arrive is kept.
    const bool known = std::ranges::any_of(ReceivedInvites, [&](const TeamInviteReceivedRequest& received) {
        return received.Team.TeamId == invite.Team.TeamId;
    });
    if (!known)
        ReceivedInvites.push_back(invite);
}

void TeamsService::CheckOfflineInvites() {
    const auto cache = Cache();
    if (!cache)
        return;
    for (const TeamInviteReceivedRequest& invite : cache->OfflineTeamInvites)
        AddInviteIfTeamIsUnq(invite);
    // Emptied once handed over, so the next call does not go through the same invitations again.
    cache->OfflineTeamInvites.clear();
}

int64_t TeamsService::GetInviteDate(int64_t inviteId) {
    const int64_t now = ServerTime::Now().ToUnixTimestamp();
    const auto cache = Cache();
    if (!cache)
        return now;
    // X holds the invitation id and Y the time it was first asked about: asked at 1000 and again
    // at 5000, both calls return 1000. Without a cache nothing is remembered, and each call
    // returns the current time.
    if (const auto found = std::ranges::find(cache->InviteDates, inviteId, &Long2::X);
        found != cache->InviteDates.end())
        return found->Y;
    cache->InviteDates.push_back({inviteId, now});
    return now;
}
