/*
 * Keeps the host settings and builds the game's request addresses from them. `Configure` has to
 * run before any address is used, because each is put together once, there, and does not follow a
 * later change of the settings. Most addresses lie under the game host, a few under the telemetry
 * and fame hosts, and some are relative. `Redact` works from the same settings, so it hides the
 * segment that the addresses were built with.
 */
#include "net/requests/Api.h"

#include "engine/base/Strings.h"

namespace {

// Holds only its defaults until `Configure` runs.
HostSettings apiHosts;

} // namespace

void Api::Configure(HostSettings hosts) {
    apiHosts = std::move(hosts);
    // Read from `apiHosts`, since `hosts` has just been moved from. This string must be filled
    // before the addresses below, which are built on it: a game host G gives "G/api" here and
    // "G/api/profiles" for the profile.
    ServerUrl = apiHosts.Game + "/api";
    SignalrUrl = apiHosts.Realtime + "/ws/realtime";

    PlayerProfileUrl = RequestAddress::Get(ServerUrl + "/profiles");
    PlayerProfileUrlPut = RequestAddress::Put(ServerUrl + "/profiles");
    PlayerProfileExtendedUrlPut = RequestAddress::Put(ServerUrl + "/profiles/extended");
    ServerTimeUrl = RequestAddress::Get(ServerUrl + "/time");
    VictimSpec = RequestAddress::Put(ServerUrl + "/victim");
    LeaderboardPlayers = RequestAddress::Put(ServerUrl + "/leaderboard/players");
    LeaderboardTeams = RequestAddress::Put(ServerUrl + "/leaderboard/teams");
    GetFriendsAddress = RequestAddress::Get(ServerUrl + "/friends/all");
    RemoveFriendsAddress = RequestAddress::Put(ServerUrl + "/friends/remove");
    UploadFriendsAddress = RequestAddress::Put(ServerUrl + "/friends/facebook/upload");
    FacebookFriendsInviteAddress = RequestAddress::Put(ServerUrl + "/friends/facebook/invite");
    RejectCodeInviteAddress = RequestAddress::Put(ServerUrl + "/friends/code/reject-invite");
    AcceptCodeInviteAddress = RequestAddress::Put(ServerUrl + "/friends/code/accept-invite");
    AcceptAllCodeInviteAddress = RequestAddress::Put(ServerUrl + "/friends/code/accept-all-invites");
    CancelCodeInviteAddress = RequestAddress::Put(ServerUrl + "/friends/code/cancel-invite");
    SendCodeInviteAddress = RequestAddress::Put(ServerUrl + "/friends/code/send-invite");
    Attack = RequestAddress::Put(ServerUrl + "/attack");
    Raid = RequestAddress::Put(ServerUrl + "/raid");
    SendGift = RequestAddress::Put(ServerUrl + "/gifts/send");
    ClaimGift = RequestAddress::Put(ServerUrl + "/gifts/claim");
    FirebaseAcceptAddress = RequestAddress::Put(ServerUrl + "/firebase/accept");
    // This address and the next contain the hidden segment, so a text that quotes them needs
    // `Redact` before it is logged.
    ClearData = RequestAddress::Put(ServerUrl + "/" + apiHosts.HiddenSegment + "/delete-profile");
    DebugGroups = RequestAddress::Put(ServerUrl + "/" + apiHosts.HiddenSegment + "/ab-groups");
    Wanted = RequestAddress::Put(ServerUrl + "/wanted");
    Config = RequestAddress::Put(ServerUrl + "/config");
    TournamentConfig = RequestAddress::Put(ServerUrl + "/tournament/configs");
    Telemetry = RequestAddress::Put(apiHosts.Telemetry + "/api/telemetry");
    // An address without a host is resolved against `ServerUrl::Value()`. With a web host W this
    // one becomes "W/proc/tournament_opp".
    TournamentOpponents = RequestAddress::Get("proc/tournament_opp");
    FameInput = RequestAddress::Put(apiHosts.Fame + "/input");
    FameTop = RequestAddress::Put(apiHosts.Fame + "/top");
    FestivalFirstClaim = RequestAddress::Put("proc/fest");
    Purchase = RequestAddress::Put("proc/purchased");
    TeamsSearch = RequestAddress::Put(ServerUrl + "/teams/search");
    TeamsBrowse = RequestAddress::Put(ServerUrl + "/teams/browse");
    TeamsData = RequestAddress::Put(ServerUrl + "/teams/get");
    TeamsHistory = RequestAddress::Put(ServerUrl + "/teams/history");
    MyTeamData = RequestAddress::Put(ServerUrl + "/teams/my");
    SpinGenInitFree = RequestAddress::Put(ServerUrl + "/spins/initf");
    SpinGenInitPaid = RequestAddress::Put(ServerUrl + "/spins/initp");
    SpinGenFree = RequestAddress::Put(ServerUrl + "/spins/genf");
    SpinGenPaid = RequestAddress::Put(ServerUrl + "/spins/genp");
    SpinGenPyramid = RequestAddress::Put(ServerUrl + "/spins/get_pyra_spins");
    RealtimeTournamentPoints = RequestAddress::Put(ServerUrl + "/rtt/setpoints");
    RealtimeTournamentOpponents = RequestAddress::Put(ServerUrl + "/rtt/getstate");
    RealtimeOpponentInfos = RequestAddress::Put(ServerUrl + "/profiles/display");
    DirectMessageHistory = RequestAddress::Put(ServerUrl + "/dms/logs");
}

const HostSettings& Api::Hosts() {
    return apiHosts;
}

std::string Api::Redact(std::string_view text) {
    return apiHosts.HiddenSegment.empty() ? std::string(text) : Strings::Replace(text, apiHosts.HiddenSegment, "***");
}

// Ends in a slash because the relative addresses start without one. It uses the web host, unlike
// the string `Api::ServerUrl`, which uses the game host.
std::string ServerUrl::Value() {
    return apiHosts.Web + "/";
}
