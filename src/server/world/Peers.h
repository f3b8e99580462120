#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <optional>
#include <string>

class Random;

namespace server {

struct Backend;

/// How the scripted players act: on the server's clock, and in reply to real players, by the rules under "Peers"
/// in `World.json`. A rule has a `Chance` that a peer acts at all and a range of `Seconds` until it does. A test can
/// change the rules, order a peer's reply to the next event in place of them, have a peer act at once, and make the
/// server refuse a player's next call with an error code.
///
/// Events and the moves that answer them: "Plead" (Donate, Ignore), "JoinRequest" (Accept, Refuse, Ignore),
/// "FriendInvite" (Accept, Ignore), "TeamInvite" (Accept, Ignore), "Gift" (Claim, Ignore) and "DirectMessage" (Reply,
/// Ignore). By the rule "Reply" a scripted player answers a direct message with one of the world's "DirectMessages".
/// Under "Gift", each real
/// player's scripted friends think of them once in a range of `Rounds` seconds, and send coins, lives or (by the chance
/// `Super`) a super gift; under "Claim", a scripted player claims a gift and sends one of the kind back by the chance
/// `Return`. By the rules "Chat", "Presence" and "Plead" a team's mates talk, come and go, and ask for lives (`Target`)
/// on the clock. After each real player, under "Newcomer", `Count` newcomers join the world, each by its `Chance` and
/// `Seconds`, and each asks the player to be friends by the chance `Invites`. Each real player has a round under
/// "Teams" once in a range of `Rounds` seconds: one in no team is invited to a scripted team by the chance of
/// "TeamInvite", and one who leads a team is asked by a scripted loner to be let in by that of "AskToJoin"; a scripted
/// player takes up an invitation by the chance of "InviteAnswer".
namespace Peers {

/// The reply of one peer to the next event of its kind. Without a peer, one that can make the move does.
struct Order {
    std::string Event;
    std::string Move;
    int Seconds = 0;
    std::string Peer;
};

/// Sets the scripted teams chatting and coming and going, when the world is made.
void Begin(Backend& backend, Random& dice);
/// Makes the moves that are due.
void Act(Backend& backend);
/// Has newcomers join the world after each real player, so that some players come after them.
void Welcome(Backend& backend);

/// A plea in a team, which scripted mates answer with lives.
void OnPlead(Backend& backend, int64_t pleaId);
/// A real player's request to join a closed team, which one of its scripted admins accepts or refuses.
void OnJoinRequest(Backend& backend, int64_t teamId, const std::string& userId);
/// A real player's friend invite to a scripted one, who accepts it or lets it be.
void OnFriendInvite(Backend& backend, const std::string& fromId, const std::string& peerId);
/// A real player's invitation of a scripted one to their team, which that one takes up or lets be.
void OnTeamInvite(Backend& backend, int64_t inviteId, const std::string& peerId);
/// The player's round of invitations and join requests.
void TeamRound(Backend& backend, const std::string& player);
/// Until the next such round.
int64_t TeamRoundSeconds(Backend& backend, const std::string& player);

/// A real player's direct message to a scripted one, who may answer it.
void OnDirectMessage(Backend& backend, const std::string& fromId, const std::string& peerId);

/// A real player's gift to a scripted one, who claims it or lets it be.
void OnGift(Backend& backend, const std::string& fromId, const std::string& peerId, int type);
/// The player's scripted friends may each send a gift.
void GiftRound(Backend& backend, const std::string& player);
/// Until the next such round.
int64_t GiftRoundSeconds(Backend& backend, const std::string& player);
/// Takes the oldest gift of the kind from one to the other, the one with these pieces if there is one.
bool TakeGift(Backend& backend, const std::string& from, const std::string& to, int type, const std::string& pieces);

void Command(Backend& backend, const Order& order);
/// A move at once: "Chat" with {"Text"}, "Write" with {"For", "Text"} or {"For", "Supply"} (a direct message), "Plead"
/// with {"Target"}, "Newcomer" with {"Name"} and, for one who asks a player to be friends, {"For", "Invite": true},
/// "SendGift" with {"For", "Type"}, "InviteToTeam" with {"For"} and perhaps {"Team"} (the peer's own team when a peer
/// is named), or "AskToJoin" with {"Team"} (a loner when no peer is named).
void Make(Backend& backend, const std::string& peer, const std::string& move, const Json& subject = {});
/// The next call of the hub method (or endpoint) is refused with this code.
void Refuse(Backend& backend, const std::string& method, int64_t code);
/// The code that the next call of the method must be refused with, once.
std::optional<int64_t> TakeRefusal(Backend& backend, const std::string& method);

} // namespace Peers
} // namespace server
