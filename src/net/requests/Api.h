#pragma once

#include "net/requests/HostSettings.h"
#include "net/requests/RequestAddress.h"

/// The endpoints of the game's hosts. `Configure` fills them at each start of the game; nothing else changes them.
namespace Api {

void Configure(HostSettings hosts);
const HostSettings& Hosts();
/// Takes the hidden path segment out of a text that is to be logged or reported.
std::string Redact(std::string_view text);

inline std::string ServerUrl;
inline std::string SignalrUrl;

inline RequestAddress PlayerProfileUrl;
inline RequestAddress PlayerProfileUrlPut;
inline RequestAddress PlayerProfileExtendedUrlPut;
inline RequestAddress ServerTimeUrl;
inline RequestAddress VictimSpec;
inline RequestAddress LeaderboardPlayers;
inline RequestAddress LeaderboardTeams;
inline RequestAddress GetFriendsAddress;
inline RequestAddress RemoveFriendsAddress;
inline RequestAddress UploadFriendsAddress;
inline RequestAddress FacebookFriendsInviteAddress;
inline RequestAddress RejectCodeInviteAddress;
inline RequestAddress AcceptCodeInviteAddress;
inline RequestAddress AcceptAllCodeInviteAddress;
inline RequestAddress CancelCodeInviteAddress;
inline RequestAddress SendCodeInviteAddress;
inline RequestAddress Attack;
inline RequestAddress Raid;
inline RequestAddress SendGift;
inline RequestAddress ClaimGift;
inline RequestAddress FirebaseAcceptAddress;
inline RequestAddress ClearData;
/// The development build's swap of the player's A/B groups on the server.
inline RequestAddress DebugGroups;
inline RequestAddress Wanted;
inline RequestAddress Config;
inline RequestAddress TournamentConfig;
inline RequestAddress Telemetry;
inline RequestAddress TournamentOpponents;
inline RequestAddress FameInput;
inline RequestAddress FameTop;
inline RequestAddress FestivalFirstClaim;
inline RequestAddress Purchase;
inline RequestAddress TeamsSearch;
inline RequestAddress TeamsBrowse;
inline RequestAddress TeamsData;
inline RequestAddress TeamsHistory;
inline RequestAddress MyTeamData;
inline RequestAddress SpinGenInitFree;
inline RequestAddress SpinGenInitPaid;
inline RequestAddress SpinGenFree;
inline RequestAddress SpinGenPaid;
inline RequestAddress SpinGenPyramid;
inline RequestAddress RealtimeTournamentPoints;
inline RequestAddress RealtimeTournamentOpponents;
inline RequestAddress RealtimeOpponentInfos;
inline RequestAddress DirectMessageHistory;

} // namespace Api

namespace ServerUrl {

/// What relative addresses are resolved against.
std::string Value();

} // namespace ServerUrl
