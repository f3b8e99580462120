/*
 * Shows how much energy the next invitation pays on a side button and opens the matching invite
 * window when it is pressed. The signals named in Initialize lead to Update, which fills the slot
 * through GetInviteHeader; that returns false when there is no amount to show. Both the amount and
 * the window depend on ShowBonus.
 */
#include "social/friends/invites/InviteSideBadge.h"

#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/profile/FriendConnection.h"
#include "data/profile/FriendRecords.h"
#include "economy/RewardData.h"
#include "economy/rewards/RewardService.h"
#include "social/friends/invites/InviteFriendsService.h"
#include "ui/windows/UiOrchestrator.h"

struct LoggedInGameSignal;
struct OutOfSpinsIncreasedSignal;

REGISTER_SERVICE(InviteSideBadge);

void InviteSideBadge::Initialize() {
    Register("invite", 80,
             {{SideColumn::LeftTop, 20, [this](SideBadgeColumn& column) { column.Add("InviteButton", _slot); }}},
             EventInvitePressed, [this] { OpenInvite(); });
    UpdateOn<OutOfSpinsIncreasedSignal, FriendListUpdatedSignal, LoggedInGameSignal>();
}

void InviteSideBadge::Update() {
    FillBadge(_slot, [this](InviteFriendsBadgeViewData& data) { return GetInviteHeader(data); });
}

bool InviteSideBadge::GetInviteHeader(InviteFriendsBadgeViewData& data) const {
    const auto stats = _library->Get<GameStats>();
    if (_configManifestService->InGroup(ConfigManifestService::BOARD_GAME) || !stats || stats->TotalTimesOutOfSpins < 2)
        return false;
    std::vector<PlayerCurrency> rewards;
    if (_invites->ShowBonus()) {
        const int friends = _invites->GetSuperInviteFriendCount();
        // Below two friends the count is 0 or 1, so it selects the first or the second bonus
        // directly.
        rewards = _invites->GetSuperInviteRewards(friends < 1, _invites->GetSettings(friends));
    } else {
        // The number of connections, here without leaving out the bot, is the index of the next
        // row: 5 connections read rows[5], the sixth. Past the last row there is nothing left to
        // promise.
        const size_t index = FriendConnectionsExtensions::GetSafe(_library->Get<FriendConnections>()).size();
        const std::vector<RewardData> rows = _rewards->GetRewards(RewardSourceType::InviteFriends, true);
        if (index >= rows.size())
            return false;
        rewards = rows[index].Product;
    }
    const auto energy = std::ranges::find(rewards, CurrencyType::Energy, &PlayerCurrency::Type);
    // A reward without energy, such as coins alone, counts as 0 and gives no badge.
    const int64_t amount = energy == rewards.end() ? 0 : energy->Count;
    if (amount == 0)
        return false;
    data = {false, static_cast<int>(amount), {EventInvitePressed, false}};
    return true;
}

void InviteSideBadge::OpenInvite() {
    // Asked again at the press, as the friend count can have changed since the badge was filled.
    const bool bonus = _invites->ShowBonus();
    const UiBlueprintType type = bonus ? UiBlueprintType::InviteFriendsBonus : UiBlueprintType::InviteFriends;
    OpenFromBadge(type, [this, type] { _orchestrator->Open(type); });
}
