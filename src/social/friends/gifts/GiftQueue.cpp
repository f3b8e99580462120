#include "social/friends/gifts/GiftQueue.h"

#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/system/IClock.h"
#include "engine/system/Random.h"
#include "net/profile/DataLoader.h"
#include "net/requests/IServer.h"

REGISTER_SERVICE(GiftQueue);

std::string GiftSendRequest::Describe(size_t items) {
    return Format("GiftSendRequest ({} items)", items);
}

std::vector<GiftItem>* GiftQueue::SavedList() const {
    const auto cache = _library->Get<GiftsCache>();
    return cache && Saved ? &(cache.get()->*Saved) : nullptr;
}

std::string GiftQueue::CurrentAccount() const {
    const auto me = _library->Get<MeUserData>();
    return me ? me->UserId() : std::string();
}

bool GiftQueue::FollowAccount() {
    const std::string account = CurrentAccount();
    // A new player's first id is no other account.
    if (account.empty() || account == _account)
        return false;
    const bool switched = !_account.empty();
    _account = account;
    if (!switched)
        return false;
    // What went out is settled by its answer.
    for (const GiftItem& item : TakeWaiting())
        _held.erase(item.get());
    return true;
}

void GiftQueue::Add(GiftItem item) {
    if (!item)
        return;
    // The clock keeps two games of one seed apart, as in a test that starts again.
    if (item->Key.empty())
        item->Key = Format("{}-{:x}", _random->NewGuid(), _clock->UtcNow().Ticks());
    if (FollowAccount())
        Restore();
    if (std::vector<GiftItem>* saved = SavedList())
        saved->push_back(item);
    _held.insert(item.get());
    Enqueue(std::move(item));
}

void GiftQueue::Restore() {
    FollowAccount();
    const std::vector<GiftItem>* saved = SavedList();
    if (!saved)
        return;
    std::vector<GiftItem> missing;
    for (const GiftItem& item : *saved)
        if (item && _held.insert(item.get()).second)
            missing.push_back(item);
    if (!missing.empty())
        EnqueueMany(missing);
}

void GiftQueue::Action(std::vector<GiftItem> items) {
    if (items.empty())
        return;
    const auto me = _library->Get<MeUserData>();
    if (!me) {
        EnqueueMany(items);
        return;
    }
    if (FollowAccount()) {
        // The batch was the other account's: only what this profile keeps goes out, under its id.
        for (const GiftItem& item : items)
            _held.erase(item.get());
        Restore();
        return;
    }
    GiftSendInfoBatch batch{me->FbId, me->UserId(), me->CustomName, {}};
    // A backlog of many days, or of a long list of claims, would be refused whole, and again every time.
    size_t bytes = batch.ToJson().ToText().size();
    size_t taken = 0;
    for (; taken < items.size() && taken < LargestBatch; ++taken) {
        const size_t size = items[taken] ? items[taken]->ToJson().ToText().size() + 1 : 0;
        if (taken > 0 && bytes + size > LargestBatchBytes)
            break;
        bytes += size;
    }
    if (taken < items.size()) {
        EnqueueMany({items.begin() + static_cast<std::ptrdiff_t>(taken), items.end()});
        items.resize(taken);
    }
    batch.Gifts = items;
    _blocked = true;
    Log::Info("{} to {}", GiftSendRequest::Describe(items.size()), Address.ToString());
    UploadTextRequest request(batch.ToJson().ToText());
    // The queue sends a failed batch again itself.
    request.Resend = false;
    // The answer is only its status, which tells a batch that the server could not take.
    request
        .OnRequestCompleted(this,
                            [this, items, account = _account](int64_t status) {
                                if (status >= 200 && status < 300)
                                    OnCompleted(items, account);
                                else
                                    OnError(items, account, {Address, {}, status, Format("status {}", status)});
                            })
        .OnRequestError(
            this, [this, items, account = _account](const RequestError& error) { OnError(items, account, error); });
    _server->Send(Address, std::move(request), true);
}

void GiftQueue::OnCompleted(const std::vector<GiftItem>& items, const std::string& account) {
    _blocked = false;
    // The profile of another account does not keep these.
    std::vector<GiftItem>* saved = account.empty() || account == CurrentAccount() ? SavedList() : nullptr;
    for (const GiftItem& item : items) {
        _held.erase(item.get());
        if (!saved)
            continue;
        // A profile read again holds copies, which are found by their content.
        auto found = std::ranges::find(*saved, item);
        if (found == saved->end())
            found = std::ranges::find_if(
                *saved, [&](const GiftItem& kept) { return kept && kept->ToSavedJson() == item->ToSavedJson(); });
        if (found != saved->end())
            saved->erase(found);
    }
    if (Delivered)
        Delivered(items);
    _dataLoader->Save(true);
}

void GiftQueue::OnError(const std::vector<GiftItem>& items, const std::string& account, const RequestError& error) {
    _blocked = false;
    if (FollowAccount() || (!account.empty() && account != _account)) {
        Log::Warning("Failed to send some gifts of another account, which keeps them: {} {}", error.Code,
                     error.Message);
        for (const GiftItem& item : items)
            _held.erase(item.get());
        Restore();
        return;
    }
    Log::Warning("Failed to send some gifts, requeueing: {} {}", error.Code, error.Message);
    EnqueueMany(items);
}
