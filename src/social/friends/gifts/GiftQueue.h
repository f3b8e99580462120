#pragma once

#include "core/threading/ManagedQueue.h"
#include "data/profile/GiftRecords.h"
#include "net/requests/RequestAddress.h"

#include <set>

class DataLoader;
class IClock;
class IServer;
class Library;
class Random;
struct RequestError;

/// The sends or the claims of gifts, gathered for five seconds and delivered as one batch; a failed batch waits
/// again. What waits is also kept in the profile (`GiftsCache`'s list of this queue), and leaves it only once the
/// server has taken it, so a game that closes delivers it at its next start. The items belong to the account that
/// queued them: when the profile of another account takes its place, the queue forgets them (its own profile keeps
/// them) and holds what the new profile keeps.
class GiftQueue final : public ManagedQueue<GiftItem> {
public:
    /// A batch holds no more than the server takes of one, 500 gifts in 64 KiB; the rest goes in the next.
    static constexpr size_t LargestBatch = 500;
    static constexpr size_t LargestBatchBytes = 64 * 1024;

    RequestAddress Address;
    /// The list of `GiftsCache` that mirrors this queue.
    std::vector<GiftItem> GiftsCache::* Saved = nullptr;
    /// Hears each batch that the server has taken.
    std::function<void(const std::vector<GiftItem>&)> Delivered;

    /// Gives the item its key, keeps it in the profile and queues it.
    void Add(GiftItem item);
    /// Queues what the profile keeps and this queue does not hold, as after a start.
    void Restore();
    bool InFlight() const { return _blocked; }

protected:
    bool Blocked() const override { return _blocked; }
    void Action(std::vector<GiftItem> items) override;

private:
    void OnCompleted(const std::vector<GiftItem>& items, const std::string& account);
    void OnError(const std::vector<GiftItem>& items, const std::string& account, const RequestError& error);
    std::vector<GiftItem>* SavedList() const;
    std::string CurrentAccount() const;
    /// True when the profile has come to be another account's: what waited is then forgotten.
    bool FollowAccount();

    Inject<IServer> _server;
    Inject<Library> _library;
    Inject<DataLoader> _dataLoader;
    Inject<Random> _random;
    Inject<IClock> _clock;
    bool _blocked = false;
    /// The user id of the account whose items the queue holds.
    std::string _account;
    /// Waiting or in flight.
    std::set<const GiftPutRequestInfo*> _held;
};

/// The request of one batch, by its text form.
struct GiftSendRequest {
    static std::string Describe(size_t items);
};
