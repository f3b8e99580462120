#include "social/friends/gifts/GiftQueue.h"

#include "data/DataLoader.h"
#include "data/Library.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "net/requests/IServer.h"
#include "social/friends/MeUserData.h"

REGISTER_SERVICE(GiftQueue);

std::string GiftSendRequest::Describe(size_t items) {
    return Format("GiftSendRequest ({} items)", items);
}

std::vector<GiftItem>* GiftQueue::SavedList() const {
    const auto cache = _library->Get<GiftsCache>();
    return cache && Saved ? &(cache.get()->*Saved) : nullptr;
}

void GiftQueue::Add(GiftItem item) {
    if (!item)
        return;
    if (std::vector<GiftItem>* saved = SavedList())
        saved->push_back(item);
    _held.insert(item.get());
    Enqueue(std::move(item));
}

void GiftQueue::Restore() {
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
    _blocked = true;
    GiftSendInfoBatch batch{me->FbId, me->UserId(), me->CustomName, items};
    Log::Info("{} to {}", GiftSendRequest::Describe(items.size()), Address.ToString());
    UploadTextRequest request(batch.ToJson().ToText());
    // The queue sends a failed batch again itself.
    request.Resend = false;
    // The answer is only its status, which tells a batch that the server could not take.
    request
        .OnRequestCompleted(this,
                            [this, items](int64_t status) {
                                if (status >= 200 && status < 300)
                                    OnCompleted(items);
                                else
                                    OnError(items, {Address, {}, status, Format("status {}", status)});
                            })
        .OnRequestError(this, [this, items](const RequestError& error) { OnError(items, error); });
    _server->Send(Address, std::move(request), true);
}

void GiftQueue::OnCompleted(const std::vector<GiftItem>& items) {
    _blocked = false;
    std::vector<GiftItem>* saved = SavedList();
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

void GiftQueue::OnError(const std::vector<GiftItem>& items, const RequestError& error) {
    Log::Warning("Failed to send some gifts, requeueing: {} {}", error.Code, error.Message);
    _blocked = false;
    EnqueueMany(items);
}
