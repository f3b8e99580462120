/*
 * Turns bundle addresses into opened bundles, step by step in `Tick`. `Load` finds or adds a
 * request, and the ticks move it on: a local one goes from None to Loading, while a remote one may
 * also pass through Preparing as its bytes are decoded. Once answered, a request is either kept as
 * Permanent or dropped from `_requests`. `_permanent` must match the number of kept ones, since
 * `Tick` sleeps when the two counts agree and only `Load` wakes it. Bundles held open stay until
 * `ProcessUnloading` finds that their counters allow removal.
 */
#include "assets/core/AssetBundleLoader.h"

#include "assets/core/ResourceRefcountService.h"
#include "core/threading/RoutineRunner.h"
#include "data/saving/SaveFileOperations.h"
#include "engine/base/Format.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/PersistentFolder.h"

#include <algorithm>

REGISTER_SERVICE(AssetBundleLoader);
REGISTER_SWEPT_CACHE(AssetBundleLoader, 70);

namespace {

constexpr double BundleDownloadSeconds = 120;
constexpr size_t LargestBundleDownload = 64 << 20;

// The names are indexed by the enum's value, so they must keep the order of `AssetKind`, and a new
// kind needs a name here.
const char* AssetKindName(AssetKind kind) {
    constexpr const char* Names[] = {"Sprite", "Atlas", "Material", "KilnObjectStorage", "Template", "Clips"};
    return Names[static_cast<size_t>(kind)];
}

/// Makes the request's resource of its decoded bundle, or sets its error.
void ExtractAssets(BundleResourceRequest& request, LoadingError ifDamaged) {
    const BundleLoad::Outcome outcome = std::exchange(request.Decoding, {})->Result();
    const ResourceBundleAddress& address = request.Address;
    request.AssetBundle = outcome.Opened;
    // A bundle that opens but lacks the wanted type is a content error, while `ifDamaged` marks
    // one that did not open. `RetryOrFail` relies on that difference.
    if (!outcome.Opened)
        request.Error = {ifDamaged, outcome.Error};
    else if (!address.Type)
        request.Resource = outcome.Opened;
    else if (outcome.Opened->First(*address.Type))
        request.Resource = outcome.Opened->All(*address.Type);
    else if (address.IsLocal && address.IsAsync)
        request.Error = {LoadingError::ContentError, "No assets at all"};
    else
        request.Error = {LoadingError::ContentError, Format("No assets of type {}", AssetKindName(*address.Type))};
}

// Shared by the count and the removal, so `ShouldUnload` and `ProcessUnloading` agree. A request
// without `DoNotUnloadBundle` never qualifies; `Tick` deals with those.
bool MayCloseBundle(const BundleResourceRequest& request, DateTime now) {
    return request.Address.DoNotUnloadBundle && request.Counter.CanBeUnloaded(now);
}

} // namespace

AssetBundleLoader::Request AssetBundleLoader::Load(const BundleRequestSource& source) {
    Request request = Find(source.Address);
    if (!request) {
        request = _requests.emplace_back(std::make_shared<BundleResourceRequest>(source.Address));
        _sleep.Wake(*this);
    }
    // One reference for each call, also when the request exists already, so each `Load` of a held
    // bundle needs its own `Unload`.
    if (source.Address.DoNotUnloadBundle)
        request->Counter.BorrowReference();
    request->Join(source);
    return request;
}

bool AssetBundleLoader::Unload(const ResourceBundleAddress& address) {
    const Request request = Find(address);
    return request && request->Address.DoNotUnloadBundle && request->Counter.ReturnReference(_runner->TimeNow());
}

bool AssetBundleLoader::CancelLoading(const ResourceBundleAddress& address) {
    const Request request = Find(address);
    if (address.IsLocal || !request || request->Ready)
        return false;
    request->WebRequest.reset();
    request->Abandon();
    std::erase(_requests, request);
    return true;
}

void AssetBundleLoader::FetchMany(const std::vector<BundleRequestSource>& sources) {
    for (const BundleRequestSource& source : sources)
        if (!Find(source.Address) && !IsLocalOrCached(source.Address))
            Load(source);
}

bool AssetBundleLoader::IsCached(const ResourceBundleAddress& address) const {
    return !address.Uri.empty() && Downloads().IsVersionCached(address.Uri, address.Hash);
}

bool AssetBundleLoader::IsLoadedPermanent(const ResourceBundleAddress& address) const {
    const Request request = Find(address);
    return request && request->Status == LoadingStatus::Permanent;
}

size_t AssetBundleLoader::HeldBytes() const {
    size_t bytes = 0;
    for (const Request& request : _requests)
        if (request->AssetBundle)
            bytes += request->AssetBundle->HeldBytes();
    return bytes;
}

bool AssetBundleLoader::AnyLoading() const {
    return std::ranges::count(_requests, LoadingStatus::Loading, &BundleResourceRequest::Status) > 0;
}

AssetBundleLoader::Request AssetBundleLoader::Find(const ResourceBundleAddress& address) const {
    const auto found = std::ranges::find(_requests, address.Url, &BundleResourceRequest::Url);
    return found == _requests.end() ? nullptr : *found;
}

int AssetBundleLoader::CountDownloads(LoadingStatus status) const {
    return static_cast<int>(std::ranges::count_if(
        _requests, [&](const Request& request) { return !request->Address.IsLocal && request->Status == status; }));
}

void AssetBundleLoader::Tick() {
    if (_permanent == _requests.size())
        return _sleep.Sleep(*this);
    // Listeners may add and cancel requests.
    std::vector<Request> active;
    // Walking from the back serves the newest requests first. The copied pointers keep each
    // request alive when it is erased from `_requests` during the loop.
    std::copy_if(_requests.rbegin(), _requests.rend(), std::back_inserter(active),
                 [](const Request& request) { return request->Status != LoadingStatus::Permanent; });

    for (const Request& request : active) {
        // Each request takes one branch a tick, so one that ends up in Unload while it advances is
        // settled on a later tick.
        if (request->Status != LoadingStatus::Unload)
            request->Address.IsLocal ? AdvanceLocal(*request) : AdvanceRemote(*request);
        else if (request->Address.DoNotUnloadBundle || !request->AssetBundle) {
            request->Status = LoadingStatus::Permanent;
            ++_permanent;
        } else {
            std::erase(_requests, request);
        }
    }
    if (_permanent == _requests.size())
        _sleep.Sleep(*this);
}

void AssetBundleLoader::AdvanceLocal(BundleResourceRequest& request) {
    // Only remote requests are counted, so local files wait for busy downloads but not for each
    // other.
    if (request.Status == LoadingStatus::None && CountDownloads(LoadingStatus::Loading) <= MaxQueue) {
        DecodeFile(request, request.Url);
        request.Status = LoadingStatus::Loading;
    }
    if (request.Status == LoadingStatus::Loading && request.Decoding->IsDone()) {
        ExtractAssets(request, LoadingError::FileError);
        request.FinishAndNotify();
    }
}

void AssetBundleLoader::AdvanceRemote(BundleResourceRequest& request) {
    if (request.Status == LoadingStatus::None)
        StartRemote(request);
    else if (request.Status == LoadingStatus::Loading)
        PollDownload(request);
    // Not an else branch: a request that was started or downloaded just above may already be
    // decoded, and can then finish in this tick.
    if (request.Status != LoadingStatus::Preparing || !request.Decoding->IsDone())
        return;

    ExtractAssets(request, LoadingError::BundleLoading);
    // Stored once the bundle has opened, even if it lacks the wanted type. `Downloaded` is empty
    // when the bundle came from the device, so that copy is not stored again.
    if (const auto bytes = std::exchange(request.Downloaded, {}); bytes && request.AssetBundle)
        Downloads().Store(request.Uri, request.Address.Hash, *bytes);
    if (request.Error == LoadingError::None)
        request.FinishAndNotify();
    else
        RetryOrFail(request);
}

void AssetBundleLoader::StartRemote(BundleResourceRequest& request) {
    // With 5 under way another may start; with 6 the request stays at None and tries again on a
    // later tick. Bundles being decoded count as well as downloads.
    if (CountDownloads(LoadingStatus::Loading) + CountDownloads(LoadingStatus::Preparing) > MaxQueue)
        return;
    if (IsCached(request.Address)) {
        DecodeFile(request, Downloads().PathOf(request.Uri, request.Address.Hash));
        request.Status = LoadingStatus::Preparing;
    } else {
        request.WebRequest = _transport->Start(
            {.Url = request.Url, .TimeLimitSeconds = BundleDownloadSeconds, .MaxAnswerBytes = LargestBundleDownload});
        request.Status = LoadingStatus::Loading;
    }
}

void AssetBundleLoader::PollDownload(BundleResourceRequest& request) {
    std::optional<HttpResponse> answer = request.WebRequest->Poll();
    // For an async address the transfer fills half of the progress: 0.8 of the download shows as
    // 0.4.
    request.Progress = request.WebRequest->Progress() * (request.Address.IsAsync ? 0.5f : 1);
    if (!answer)
        return;
    request.WebRequest.reset();
    request.ResponseCode = answer->Status;
    if (!answer->Succeeded()) {
        request.Error = {answer->Status ? LoadingError::HttpError : LoadingError::ConnectionError, answer->Error()};
        return RetryOrFail(request);
    }
    // Shared, because the decoder reads the bytes while the request keeps them for `Store`; the
    // job's own pointer also keeps them alive if the request is cancelled.
    request.Downloaded = std::make_shared<const std::string>(std::move(answer->Body));
    // Only a sound download is kept on the device.
    request.Decoding =
        _decoder->Start([bytes = request.Downloaded] { return *bytes; }, request.Address.Crc, Bundle::Pages::Checked);
    request.Status = LoadingStatus::Preparing;
}

void AssetBundleLoader::RetryOrFail(BundleResourceRequest& request) {
    // The first failure makes `Attempt` 1 and goes on; the second makes it 2 and is final.
    if (++request.Attempt > 1)
        return request.FinishAndNotify();
    if (request.Error == LoadingError::BundleLoading) {
        // The copy on the device may be damaged, or the disk full.
        Downloads().ClearAllCachedVersions(request.Uri);
        SaveFileOperations::DropReserve(*_files, SaveFileOperations::ReservePath(*_folder));
    }
    request.Error = {};
    request.AssetBundle = nullptr;
    // At None the request no longer counts against `MaxQueue`, so the retry can use the slot it
    // held. If `StartRemote` finds no room, a later tick starts it.
    request.Status = LoadingStatus::None;
    StartRemote(request);
}

void AssetBundleLoader::DecodeFile(BundleResourceRequest& request, std::string path) {
    request.Decoding = _decoder->Start([files = _files.Get(), path = std::move(path), crc = request.Address.Crc] {
        return Bundle::OpenFile(*files, path, crc);
    });
}

int AssetBundleLoader::GetUnloadableCount(DateTime now) const {
    return static_cast<int>(
        std::ranges::count_if(_requests, [&](const Request& request) { return MayCloseBundle(*request, now); }));
}

void AssetBundleLoader::ProcessUnloading(DateTime now) {
    std::erase_if(_requests, [&](const Request& request) { return MayCloseBundle(*request, now); });
    _permanent =
        static_cast<size_t>(std::ranges::count(_requests, LoadingStatus::Permanent, &BundleResourceRequest::Status));
}
