#pragma once

#include "data/currency/PlayerCurrency.h"
#include "engine/base/Enum.h"
#include "engine/system/DateTime.h"

#include <string>
#include <vector>

class JsonMapper;
struct RewardData;

NAMED_ENUM(InviteFriendsState, FirstFriend = 0, SecondFriend);
NAMED_ENUM(UserInviteReason, NoReason = 0, SocialEventInvite);

/// Which of the two bonuses for the first friends the player has collected.
struct InviteFriendsRewardData {
    bool FirstBonusRewardClaimed = false;
    bool SecondBonusRewardClaimed = false;
    /// The end of an offer period; kept, but not otherwise used.
    DateTime ValidUntil;

    void Map(JsonMapper& m);
};

/// A row of "SuperInviteRewards": the bonus for the first or the second friend.
struct SuperInviteRewardData {
    int ID = 0;
    InviteFriendsState FriendsState = InviteFriendsState::FirstFriend;
    int AvailableForInMins = 0;
    std::vector<PlayerCurrency> Rewards;

    /// Pairs of columns "Type1" and "Amount1", "Type2" and "Amount2"...
    void Map(JsonMapper& m);
};

/// What the invite rewards that no table holds are.
namespace InviteRewardData {

/// The bot friend's reward.
std::vector<PlayerCurrency> Bot();
std::vector<PlayerCurrency> Reward(const RewardData& row);
std::vector<PlayerCurrency> Default();

} // namespace InviteRewardData

/// The Facebook friends whom an app request invited, for the server.
struct InviteFriendsInfo {
    struct InvitedFriendInfo {
        std::string FbId;

        void Map(JsonMapper& m);
    };

    std::string FbId;
    UserInviteReason Reason = UserInviteReason::NoReason;
    std::vector<InvitedFriendInfo> Invites;

    void Map(JsonMapper& m);
};

/// An invitation went out. Nothing hears it yet.
struct InviteFriendsSuccessSignal {};
