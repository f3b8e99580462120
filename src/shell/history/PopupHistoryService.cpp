/*
 * Looks up, adds and prunes the popup history entries of the loaded profile. Callers name an entry
 * by its target and get a shared pointer, through which they change the stored entry itself.
 * Adding goes through TryAdd, which keeps each target unique, and GetOrCreate and GetNewlyCreated
 * build on it. Three lifecycle signals run VerifyData, which asks IsStale about each entry and
 * passes along which signal it was, since some types go stale only at certain moments.
 */
#include "shell/history/PopupHistoryService.h"

#include "platform/login/IFacebookLogin.h"

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/kinds/TlEventType.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "shell/events/IEventQueries.h"
#include "shell/history/HistorySources.h"

REGISTER_SERVICE(PopupHistoryService);

namespace {

void ReportUnreadable(const PopupHistoryTarget& target) {
    Log::Error("Something is adding incorrect data to target of type : {}", ToString(target.Type));
}

} // namespace

void PopupHistoryService::Initialize() {
    _signal->Subscribe<LoadCompletedSignal>(this, [this] { VerifyData(VerifyFrom::LoadComplete); });
    _signal->Subscribe<LongLostFocus>(this, [this] { VerifyData(VerifyFrom::LongFocus); });
    _signal->Subscribe<LoggedInGameSignal>(this, [this] { VerifyData(VerifyFrom::LoggedIn); });
}

// Refers to the list inside the profile, so adding or erasing here changes what gets saved. It is
// fetched anew on each call, so it follows the library's current profile.
std::vector<PopupHistoryService::Entry>& PopupHistoryService::Entries() const {
    return _library->Get<PopupHistory>()->HistoryDatas;
}

// Compares type and subtype one entry after another. A `None` target finds nothing, even if such
// an entry had been loaded.
PopupHistoryService::Entry PopupHistoryService::TryGet(const PopupHistoryTarget& target) const {
    for (const Entry& entry : Entries())
        if (entry->Target == target && target.Type != PopupHistoryType::None)
            return entry;
    return nullptr;
}

PopupHistoryService::Entry PopupHistoryService::TryAdd(const PopupHistoryTarget& target) {
    if (target.Type == PopupHistoryType::None) {
        Log::Error("Something is trying to add a 'None' target, should never be the case!");
        return nullptr;
    }
    return TryGet(target) ? nullptr : Entries().emplace_back(std::make_shared<PopupHistoryData>(target));
}

// For a `None` target the caller gets a detached entry: it can be written to without a null check,
// but the changes are never saved.
PopupHistoryService::Entry PopupHistoryService::GetOrCreate(const PopupHistoryTarget& target) {
    if (target.Type != PopupHistoryType::None)
        return GetNewlyCreated(target).first;
    Log::Error("Something tried addeding a `None` target, should never be the case!");
    return std::make_shared<PopupHistoryData>();
}

std::pair<PopupHistoryService::Entry, bool> PopupHistoryService::GetNewlyCreated(const PopupHistoryTarget& target) {
    if (const Entry added = TryAdd(target))
        return {added, true};
    // TryAdd also gives null for `None`, and then the pair is null and false.
    return {TryGet(target), false};
}

// The pointers are shared with the history, in its order, so changing an entry found here changes
// the stored one.
std::vector<PopupHistoryService::Entry> PopupHistoryService::TryGetAllOfType(PopupHistoryType type) const {
    std::vector<Entry> found;
    for (const Entry& entry : Entries())
        if (entry->Target.Type == type && type != PopupHistoryType::None)
            found.push_back(entry);
    return found;
}

bool PopupHistoryService::ChangeShowInfo(const PopupHistoryTarget& target, PopupShowInfo info) {
    const Entry entry = TryGet(target);
    if (!entry)
        return false;
    entry->Information.ShowInfo = info;
    // Fired after the write, so listeners read the new value. Code that writes `Information`
    // directly sends no such signal.
    _signal->Fire(PopupHistoryShowInfoChangedSignal{entry});
    return true;
}

void PopupHistoryService::VerifyData(VerifyFrom from) {
    // A pointer that a caller still holds stays valid after this, but its entry is no longer in
    // the history.
    std::erase_if(Entries(), [&](const Entry& entry) { return IsStale(*entry, from); });
}

bool PopupHistoryService::IsStale(const PopupHistoryData& entry, VerifyFrom from) const {
    // A type without a case falls to the default and is dropped at the next check, whichever
    // signal causes it; NewsInformed, OutOfSpins and PyramidEventSeen do so. A new type that
    // should last needs a case of its own.
    switch (entry.Target.Type) {
        using enum PopupHistoryType;
    case InviteFriends:
    case InviteFriendsBadge:
    case RestoreUnitsIap:
    case TeamTournamentHype:
    case TrophyNotification: return false;
    // Survives loads and long absences, and goes at login.
    case TeamReminder: return from == VerifyFrom::LoggedIn;
    case TlEventActive: return IsEventTargetInvalid(entry.Target);
    case TlTieredEventActive:
        // Last seen at 12:00, the entry goes at the first check after 12:30, or sooner if its
        // event has ended.
        return entry.Information.LastSeen.AddMinutes(30) < ServerTime::Now() || IsEventTargetInvalid(entry.Target);
    case TournamentStart:
    case TournamentLeaderboard:
    case TournamentJustUnlocked:
    case TournamentTopRanks: return IsTournamentTargetInvalid(entry.Target);
    case RealtimeTournamentTierInfo: {
        // Only a tournament that is known to be gone takes its entry along; a key that names none is left alone.
        const std::optional<int> identifier = ParseInt(entry.Target.SubType);
        return identifier && !_realtimeTournaments->KnowsTournament(*identifier);
    }
    case SpecialOfferSeen: return from == VerifyFrom::LongFocus || !_offers->WasStartPackSeen();
    case TieredOfferFinished: return !_offers->IsShortestTieredOffer(entry.Target.SubType);
    // Kept only as long as the player is not logged in to the network.
    case MegaReward: return _network->IsLoggedIn();
    case TeamChestHype: return _teamEvents->IsAnotherTeamChestRunning(entry.Target.SubType);
    case TeamJoinHype: return _teamEvents->JoinTeamRewardRedeemed();
    default: return true;
    }
}

bool PopupHistoryService::IsEventTargetInvalid(const PopupHistoryTarget& target) const {
    const auto type = ParseEnum<TlEventType>(target.SubType);
    if (!type) {
        ReportUnreadable(target);
        // A subtype that names no event can never become valid again, so the entry is reported and
        // dropped.
        return true;
    }
    // The piggy bank runs while the other events are switched off, and its hype is for once an event, not each start.
    if (*type == TlEventType::PiggyBank) {
        // The query needs somewhere to put the state; only its answer counts here.
        std::shared_ptr<EventState> state;
        return !_events->IsPiggyBankEventActive(state);
    }
    return !_events->IsEventActive(*type);
}

bool PopupHistoryService::IsTournamentTargetInvalid(const PopupHistoryTarget& target) const {
    const std::optional<int> identifier = ParseInt(target.SubType);
    // The subtype must be a number in text, such as "12"; anything else is reported and the entry
    // dropped.
    if (!identifier) {
        ReportUnreadable(target);
        return true;
    }
    return !_tournaments->HasUnclaimedTournament(*identifier);
}
