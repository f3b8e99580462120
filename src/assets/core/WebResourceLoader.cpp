/*
 * Downloads files over HTTP and keeps them on disk, answering from there when it can. Load either
 * finishes a request at once from the kept file or lists it; ticks then start it, poll it, store
 * the bytes and notify its sources. The list holds just the unfinished requests, one per URL, and
 * while it is empty the ticking sleeps.
 */
#include "assets/core/WebResourceLoader.h"

#include "engine/base/Log.h"
#include "engine/system/IFileSystem.h"

#include <algorithm>

REGISTER_SERVICE(WebResourceLoader);

WebResourceLoader::Request WebResourceLoader::Load(const WebRequestSource& source) {
    Request request = Find(source.Address);
    if (!request) {
        request = std::make_shared<WebResourceRequest>(source.Address);
        // A request answered from disk never enters the list. It is already finished when the
        // source joins below, so the listener is told inside this call.
        if (auto bytes = GetCached(source.Address.Cache)) {
            request->Resource = std::move(*bytes);
            request->Finish();
        } else {
            RemoveCache(source.Address.Cache);
            _requests.push_back(request);
            _sleep.Wake(*this);
        }
    }
    request->Join(source);
    return request;
}

void WebResourceLoader::LoadMany(const std::vector<WebRequestSource>& sources) {
    for (const WebRequestSource& source : sources)
        if (!Find(source.Address))
            Load(source);
}

bool WebResourceLoader::CancelLoading(const WebRequestAddress& address) {
    const Request request = Find(address);
    if (!request || request->Ready)
        return false;
    request->WebRequest.reset();
    // Marks the response ready, which frees its slot in the loading queue, but does not notify the
    // sources.
    request->Abandon();
    std::erase(_requests, request);
    return true;
}

void WebResourceLoader::Tick() {
    // Walks a copy, newest first, because finishing a download erases from the list and listeners
    // may add to it. A request cancelled meanwhile has the status Error, so both branches pass it
    // by.
    for (const Request& request : std::vector(_requests.rbegin(), _requests.rend())) {
        if (request->Status == LoadingStatus::None) {
            request->WebRequest = _transport->Start({.Url = request->Url});
            request->Status = LoadingStatus::Loading;
        } else if (request->Status == LoadingStatus::Loading) {
            PollDownload(request);
        }
    }
    if (_requests.empty())
        _sleep.Sleep(*this);
}

void WebResourceLoader::PollDownload(const Request& request) {
    std::optional<HttpResponse> answer = request->WebRequest->Poll();
    request->Progress = request->WebRequest->Progress();
    if (!answer)
        return;
    request->WebRequest.reset();
    request->ResponseCode = answer->Status;
    if (answer->Succeeded()) {
        // Has to come before the move below, which empties the body.
        Cache(request->Address.Cache, answer->Body);
        request->Resource = std::move(answer->Body);
    } else {
        // Status 0 means that no HTTP answer came, hence a connection error; a 404 is an HTTP
        // error.
        request->Error = {answer->Status ? LoadingError::HttpError : LoadingError::ConnectionError, answer->Error()};
    }
    // The request stays listed while listeners run, so a load of the same URL from inside one
    // joins it and is answered at once.
    request->FinishAndNotify();
    std::erase(_requests, request);
}

WebResourceLoader::Request WebResourceLoader::Find(const WebRequestAddress& address) const {
    // The URL alone identifies a request; differing short names or cache paths do not make a
    // second one.
    const auto found = std::ranges::find(_requests, address.Url, &WebResourceRequest::Url);
    return found == _requests.end() ? nullptr : *found;
}

std::vector<ListenerGroupDebug> WebResourceLoader::GetAllListeners() const {
    std::vector<ListenerGroupDebug> all;
    for (const Request& request : _requests)
        all.push_back({.KeyString = request->Uri, .LoadingSuccess = request->Success});
    return all;
}

bool WebResourceLoader::IsCached(const CacheAddress& cache) const {
    return cache.IsValid() && _files->Exists(cache.Path);
}

std::optional<std::string> WebResourceLoader::GetCached(const CacheAddress& cache) const {
    return cache.IsValid() ? _files->TryRead(cache.Path) : std::nullopt;
}

void WebResourceLoader::Cache(const CacheAddress& cache, std::string_view bytes) {
    if (!cache.IsValid())
        return;
    try {
        // Cuts at the last slash: "web/ab/file" needs the folder "web/ab".
        _files->CreateFolder(cache.Path.substr(0, cache.Path.rfind('/')));
        // These files have no checksum, so half of one would answer for good.
        _files->WriteAtomically(cache.Path, bytes);
    } catch (const FileError& error) {
        // Failing to keep the file does not fail the load, whose bytes are still delivered from
        // memory.
        Log::Warning("A download was not kept: {}", error.what());
    }
}

void WebResourceLoader::RemoveCache(const CacheAddress& cache) {
    try {
        // Load comes here for files that were never kept too, so absence is not an error.
        if (IsCached(cache))
            _files->Delete(cache.Path);
    } catch (const FileError& error) {
        Log::Warning("An unreadable download was not removed: {}", error.what());
    }
}
