#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "shell/history/PopupHistory.h"

class IEventQueries;
class Library;
class SignalBus;
class IOfferHistory;

/// The loaded profile's popup history. It drops stale entries at every load and login, and after a long absence.
class PopupHistoryService final : public Owner, public IInitializable {
public:
    using Entry = std::shared_ptr<PopupHistoryData>;

    void Initialize() override;

    /// Null when there is none.
    Entry TryGet(const PopupHistoryTarget& target) const;
    /// The new entry; null when there is one already.
    Entry TryAdd(const PopupHistoryTarget& target);
    /// Never null. The entry of a `None` target is not stored.
    Entry GetOrCreate(const PopupHistoryTarget& target);
    /// The entry, and whether this call made it.
    std::pair<Entry, bool> GetNewlyCreated(const PopupHistoryTarget& target);
    std::vector<Entry> TryGetAllOfType(PopupHistoryType type) const;
    /// False when there is no entry.
    bool ChangeShowInfo(const PopupHistoryTarget& target, PopupShowInfo info);

private:
    enum class VerifyFrom { LoadComplete, LongFocus, LoggedIn };

    std::vector<Entry>& Entries() const;
    void VerifyData(VerifyFrom from);
    bool IsStale(const PopupHistoryData& entry, VerifyFrom from) const;
    bool IsEventTargetInvalid(const PopupHistoryTarget& target) const;
    bool IsTournamentTargetInvalid(const PopupHistoryTarget& target) const;

    Inject<Library> _library;
    Inject<class IFacebookLogin> _network;
    Inject<SignalBus> _signal;
    Inject<IOfferHistory> _offers;
    Inject<IEventQueries> _events;
    Inject<class ITeamHistory> _teamEvents;
    Inject<class ITournamentHistory> _tournaments;
    Inject<class IRealtimeTournamentHistory> _realtimeTournaments;
};
