/*
 * Defines the key of a popup history entry: a type and a text that tells entries of one type
 * apart. The factory functions fix how that text is written for each type, so the code that adds
 * an entry and the code that looks it up agree. Numbers become decimal text, and events and
 * products go by name or id. In the type enum 9 is left out, and a name put in the middle would
 * shift those after it.
 */
#pragma once

#include "engine/base/Enum.h"

#include <cstdint>

enum class TlEventType;

/// The numbers stand in saves.
NAMED_ENUM(PopupHistoryType, None = 0, SpecialOfferSeen, NewsInformed, TlEventActive, TournamentStart,
           TournamentLeaderboard, OutOfSpins, MegaReward, TieredOfferFinished, TournamentJustUnlocked = 10,
           PyramidEventSeen, InviteFriends, InviteFriendsBadge, RestoreUnitsIap, TeamReminder, TeamTournamentHype,
           TournamentTopRanks, TrophyNotification, RealtimeTournamentTierInfo, TeamChestHype, TeamJoinHype,
           TlTieredEventActive);

/// What an entry of the popup history is about.
struct PopupHistoryTarget {
    PopupHistoryType Type = PopupHistoryType::None;
    // What it holds depends on the type: an event name, a product id, a number as text, or
    // nothing.
    std::string SubType;

    // Both parts must match, so TournamentStart(12) and TournamentStart(13) are separate entries.
    bool operator==(const PopupHistoryTarget&) const = default;

    static PopupHistoryTarget TlEventActive(TlEventType eventType);
    static PopupHistoryTarget TlTieredEventActive(TlEventType eventType);
    static PopupHistoryTarget SpecialOfferSeen(std::string productId) {
        return {Kind::SpecialOfferSeen, std::move(productId)};
    }
    // The subtype stays empty, so there is one such target.
    static PopupHistoryTarget NewsInformed() { return {Kind::NewsInformed}; }
    static PopupHistoryTarget OutOfSpins() { return {Kind::OutOfSpins}; }
    static PopupHistoryTarget PyramidSeen() { return {Kind::PyramidEventSeen, "Pyramid"}; }
    static PopupHistoryTarget MegaReward() { return Numbered(Kind::MegaReward); }
    static PopupHistoryTarget InviteFriends() { return Numbered(Kind::InviteFriends); }
    static PopupHistoryTarget InviteFriendsBadge() { return Numbered(Kind::InviteFriendsBadge); }
    static PopupHistoryTarget RestoreUnitsIap() { return Numbered(Kind::RestoreUnitsIap); }
    static PopupHistoryTarget TeamJoinHype() { return Numbered(Kind::TeamJoinHype); }
    static PopupHistoryTarget TeamReminder() { return Numbered(Kind::TeamReminder); }
    static PopupHistoryTarget TrophyNotification() { return Numbered(Kind::TrophyNotification); }
    static PopupHistoryTarget TournamentStart(int identifier) { return Numbered(Kind::TournamentStart, identifier); }
    static PopupHistoryTarget TournamentTopRanks(int rewardModuleId) {
        return Numbered(Kind::TournamentTopRanks, rewardModuleId);
    }
    static PopupHistoryTarget TieredOfferFinished(int identifier) {
        return Numbered(Kind::TieredOfferFinished, identifier);
    }
    // Keyed by start time, so a tournament with another start gets its own entry.
    static PopupHistoryTarget TeamTournamentHype(int64_t startTime) {
        return Numbered(Kind::TeamTournamentHype, startTime);
    }
    static PopupHistoryTarget RealtimeTournamentTierInfo(int identifier) {
        return Numbered(Kind::RealtimeTournamentTierInfo, identifier);
    }
    static PopupHistoryTarget TeamChestHype(int identifier) { return Numbered(Kind::TeamChestHype, identifier); }

private:
    using Kind = PopupHistoryType;

    // Types without a number of their own use 1: MegaReward() gives the subtype "1". Another
    // default would no longer match entries already saved.
    static PopupHistoryTarget Numbered(Kind type, int64_t number = 1) { return {type, std::to_string(number)}; }
};
