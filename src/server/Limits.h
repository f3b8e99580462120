#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

/// How much the server takes and keeps. Each limit stands well above what the game sends, and anything larger is
/// refused with a message that names the limit. Texts are stored as JSON, so bytes are those of that form.
namespace server::Limits {

constexpr size_t KiB = 1024;

/// The body of a request, unless its route names another limit.
constexpr size_t RequestBytes = 16 * KiB;

/// A device that has uploaded a profile is a player; more are refused. Players never go, so each caller makes so many
/// an hour, as network accounts are made; a request that no network carried, as the game's own tests send, is not
/// paced.
constexpr size_t Players = 1'000;
constexpr int64_t MadePlayersPerHour = 10;
/// Every device keeps a row for its secret. Of those without a player the newest are kept: one that goes loses
/// nothing, as its secret is taken again at its next request.
constexpr size_t DevicesWithoutPlayer = 1'000;
/// A device's row, with its two ids of 128 characters at most and the fingerprint of its secret.
constexpr size_t DeviceBytes = 1 * KiB;
/// A profile, stored as it was sent. The game's grows to some 13 KiB over all chapters.
constexpr size_t ProfileBytes = 256 * KiB;

/// The game sends its events every five seconds, some thirty at a time.
constexpr size_t BatchEvents = 1'000;
constexpr size_t BatchBytes = 512 * KiB;
constexpr size_t EventBytes = 4 * KiB;
/// The newest events of each player, and of the devices without one together, are kept, up to this many in all.
constexpr size_t EventsPerPlayer = 2'000;
constexpr size_t KeptEvents = 20'000;

/// The support window takes 2,000 characters, and a report of a player adds a line.
constexpr size_t SupportMessageCharacters = 2'500;
constexpr size_t SupportFormBytes = 32 * KiB;
/// The newest of each player, and of the devices without one together.
constexpr size_t SupportMessagesPerPlayer = 10;

constexpr size_t PurchaseReportBytes = 2 * KiB;
/// The newest of each player. An older report that comes again is stored again, which nobody minds.
constexpr size_t PurchasesPerPlayer = 100;

/// The game claims a festival's first stage once an occurrence, in a player's first four days.
constexpr size_t FestivalClaimsPerPlayer = 100;

/// The content of a direct message: the game writes a text of 200 characters, or one gift, in its JSON form.
constexpr size_t DirectMessageBytes = 1 * KiB;
/// Each conversation keeps its newest lines.
constexpr size_t DirectMessagesPerRoom = 50;
/// Each player keeps the newest that they sent, and those that scripted players sent them: room for five messages to a
/// whole team beside the player's own conversations.
constexpr size_t DirectMessagesPerPlayer = 250;
/// Each player keeps the newest conversations that strangers began, players who are neither friends nor team mates
/// and whom the player has not answered; an older one goes whole. A friend's or a mate's never counts among them, so
/// strangers add at most so many full conversations to the profile answer, whatever they send.
constexpr size_t StrangerRoomsPerPlayer = 20;
/// Beside those, each player keeps the newest of their other conversations with real players, of friends, of team
/// mates and those that the player answered, newest by their last line either way; an older one goes whole, and only
/// for a newer one of these. Anyone can become a friend by an invite link, so this bounds what friends add to the
/// profile answer.
constexpr size_t FriendRoomsPerPlayer = 100;

/// The desktop's social network and the links of invitations, which callers without a player reach too. Each
/// caller, known by their address, makes so many a minute or an hour; more are refused with 429.
///
/// Short links, of a link of 1 KiB: the newest are kept in all.
constexpr size_t ShortLinks = 2'000;
constexpr size_t ShortLinkBytes = 1 * KiB + 128;
constexpr int64_t ShortLinksPerMinute = 20;
/// Accounts that the network's login makes: past so many, the oldest that no player has linked goes, with all of it.
/// While every one is linked, a login that would make one more is refused. No account's id is handed out twice.
constexpr size_t MadeAccounts = 1'000;
constexpr int64_t MadeAccountsPerHour = 10;
/// An account's row, its friendship with the first listed account and its secret's fingerprint.
constexpr size_t AccountBytes = 512;
/// Each account's newest logins; an older token ends. The accounts of "Network.json" are a few.
constexpr size_t TokensPerAccount = 5;
constexpr size_t ListedAccounts = 64;
constexpr size_t TokenBytes = 192;
/// Feed posts and app requests: each account's newest, and the newest in all. An account posts 10 a minute.
constexpr size_t PostBytes = 4 * KiB;
constexpr size_t PostsPerAccount = 50;
constexpr size_t KeptPosts = 1'000;
constexpr int64_t PostsPerMinute = 10;
/// What the network can fill, in stored text, whoever calls.
constexpr size_t NetworkBytes = ShortLinks * ShortLinkBytes + MadeAccounts * AccountBytes +
                                (MadeAccounts + ListedAccounts) * TokensPerAccount * TokenBytes +
                                KeptPosts * (PostBytes + 128);
/// Each player's newest invite links opened (the one that counted stays too), and friends reported invited.
constexpr size_t LinkAcceptsPerPlayer = 20;
constexpr size_t InvitesPerPlayer = 500;

/// Push registrations: one for each device that names itself with its secret, beside the newest of the others, which
/// each caller makes so many of an hour.
constexpr size_t AnonymousPushRegistrations = 1'000;
constexpr int64_t PushRegistrationsPerHour = 10;
constexpr size_t PushRegistrationBytes = 256;

/// A player's name and a team's, in characters. The game's longest is "Player" and a user id.
constexpr size_t NameCharacters = 64;

/// A team's chat line: the game writes 120 characters. Its details, which the game leaves empty, take fewer.
constexpr size_t ChatCharacters = 500;
constexpr size_t ChatDetailsCharacters = 256;
/// Each team keeps the newest of its chat lines, of its pleas and of its news, as many as its chat shows. A plea
/// that a real player has given to today stays a day longer, as it counts against their allowance.
constexpr size_t TeamLines = 100;
/// A player founds one team at a time, and the world has a dozen of its own.
constexpr size_t WorldTeams = 16;
/// What a team can fill, in stored text: its chat, of four bytes a character at most, its pleas and its news, and
/// the pleas that players gave to today.
constexpr size_t TeamBytes =
    TeamLines * (4 * (ChatCharacters + ChatDetailsCharacters) + 128) + 2 * TeamLines * 128 + 50 * 10 * 192 + 2 * KiB;

/// What one player can fill, in stored text: the profile, support messages, purchases, festival claims, direct
/// messages, invite links opened and invitations reported, and the rows of its name.
constexpr size_t PlayerBytes = ProfileBytes + SupportMessagesPerPlayer * SupportFormBytes +
                               PurchasesPerPlayer * PurchaseReportBytes + FestivalClaimsPerPlayer * 128 +
                               DirectMessagesPerPlayer * (DirectMessageBytes + 128) + (LinkAcceptsPerPlayer + 1) * 128 +
                               InvitesPerPlayer * 192 + 2 * KiB;

/// The database file and the log beside it, for so many players: their own texts, the events that are kept, the
/// rows of the devices and their push registrations, the support messages of devices without a player, the teams and
/// the network. SQLite adds its pages and indexes, and keeps a log of up to 4 MiB after each checkpoint, which the
/// largest transaction may outgrow for a moment.
constexpr size_t DatabaseBytes(size_t players) {
    const size_t events = std::min(KeptEvents, (players + 1) * EventsPerPlayer);
    const size_t texts = players * PlayerBytes + events * EventBytes + SupportMessagesPerPlayer * SupportFormBytes +
                         (players + DevicesWithoutPlayer) * (DeviceBytes + PushRegistrationBytes) +
                         AnonymousPushRegistrations * PushRegistrationBytes + (players + WorldTeams) * TeamBytes +
                         NetworkBytes;
    return texts / 4 * 5 + 8 * 1024 * KiB;
}

} // namespace server::Limits
