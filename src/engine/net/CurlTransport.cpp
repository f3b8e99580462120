/*
 * Runs HTTP requests through a libcurl that is loaded at run time. `Start` opens one session and
 * gives it to each transfer, which sets up its own easy handle and joins the session's multi
 * handle. Polling one transfer advances all that run; one that ends gets its outcome through
 * `Finish`, leaves the list, and hands the answer out at its next poll. Nothing here locks, so
 * calls on a transport and its transfers must not overlap.
 */
#include "engine/net/CurlTransport.h"

#include "engine/base/Format.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include <curl/curl.h>
#include <dlfcn.h>

namespace {

/// The network library, loaded by the first request that needs it: it brings a TLS stack and a dozen libraries more,
/// which a game that plays only against its own server on this machine never needs.
struct CurlLibrary {
    decltype(&curl_global_init) GlobalInit;
    decltype(&curl_global_cleanup) GlobalCleanup;
    decltype(&curl_multi_init) MultiInit;
    decltype(&curl_multi_cleanup) MultiCleanup;
    decltype(&curl_multi_poll) MultiPoll;
    decltype(&curl_multi_add_handle) MultiAdd;
    decltype(&curl_multi_remove_handle) MultiRemove;
    decltype(&curl_multi_perform) MultiPerform;
    decltype(&curl_multi_info_read) MultiInfoRead;
    decltype(&curl_easy_init) EasyInit;
    decltype(&curl_easy_cleanup) EasyCleanup;
    // This function is variadic, and the type checks that curl's header wraps around its name do
    // not reach calls through a pointer. Each value must therefore have exactly the type that its
    // option expects, hence `1L` and the casts to `curl_off_t`.
    decltype(&(curl_easy_setopt)) EasySetopt;
    decltype(&(curl_easy_getinfo)) EasyGetinfo;
    decltype(&curl_easy_strerror) EasyStrerror;
    decltype(&curl_easy_nextheader) EasyNextHeader;
    decltype(&curl_slist_append) SlistAppend;
    decltype(&curl_slist_free_all) SlistFreeAll;

    /// Null when the library or one of its functions is missing, and then `Failure()` says why. Loaded once, and
    /// kept until the program ends.
    static const CurlLibrary* Load() {
        // A failed attempt is remembered too: later requests fail for the same reason without
        // another try.
        static const std::optional<CurlLibrary> library = Open();
        return library ? &*library : nullptr;
    }
    static const std::string& Failure() { return Reason(); }

private:
    static std::string& Reason() {
        static std::string reason;
        return reason;
    }

    static std::optional<CurlLibrary> Open() {
        // `RTLD_NOW` makes unresolved symbols fail here rather than in the middle of a request,
        // and `RTLD_LOCAL` keeps the library's names from others loaded later. The handle stays
        // open, because the function pointers are valid only as long as the library is loaded.
        void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* error = dlerror();
            Reason() = error ? error : "libcurl.so.4 was not found";
            return std::nullopt;
        }
        CurlLibrary library{};
        bool found = true;
        // The target's type gives the type for the cast, so a pointer cannot get another signature
        // than its field. One missing name clears `found` for good, and the whole load fails.
        const auto find = [&]<typename Function>(Function& target, const char* name) {
            target = reinterpret_cast<Function>(dlsym(handle, name));
            found = found && target;
        };
        find(library.GlobalInit, "curl_global_init");
        find(library.GlobalCleanup, "curl_global_cleanup");
        find(library.MultiInit, "curl_multi_init");
        find(library.MultiCleanup, "curl_multi_cleanup");
        find(library.MultiPoll, "curl_multi_poll");
        find(library.MultiAdd, "curl_multi_add_handle");
        find(library.MultiRemove, "curl_multi_remove_handle");
        find(library.MultiPerform, "curl_multi_perform");
        find(library.MultiInfoRead, "curl_multi_info_read");
        find(library.EasyInit, "curl_easy_init");
        find(library.EasyCleanup, "curl_easy_cleanup");
        find(library.EasySetopt, "curl_easy_setopt");
        find(library.EasyGetinfo, "curl_easy_getinfo");
        find(library.EasyStrerror, "curl_easy_strerror");
        find(library.EasyNextHeader, "curl_easy_nextheader");
        find(library.SlistAppend, "curl_slist_append");
        find(library.SlistFreeAll, "curl_slist_free_all");
        if (!found)
            Reason() = "libcurl.so.4 lacks a function that the game calls";
        return found ? std::optional(library) : std::nullopt;
    }
};

} // namespace

/// The connections that transfers share, and the transfers that still run.
class CurlTransport::Session {
public:
    // The global setup has to come before any other call into curl, and the destructor undoes the
    // two in reverse.
    explicit Session(const CurlLibrary& curl) : _curl(curl) {
        _curl.GlobalInit(CURL_GLOBAL_DEFAULT);
        _multi = _curl.MultiInit();
    }
    ~Session() {
        _curl.MultiCleanup(_multi);
        _curl.GlobalCleanup();
    }
    Session(const Session&) = delete;

    void Add(Transfer& transfer);
    void Remove(Transfer& transfer);
    /// Moves every transfer on as far as it can go without waiting.
    void Advance();
    // Returns on activity or after 10 milliseconds, so that `FinishUploads` looks at its deadline
    // often.
    void WaitForActivity() { _curl.MultiPoll(_multi, nullptr, 0, 10, nullptr); }
    bool IsUploading() const;
    const CurlLibrary& Library() const { return _curl; }

private:
    const CurlLibrary& _curl;
    CURLM* _multi;
    // Not owned. `Remove` takes a transfer out when it finishes or is destroyed, so no pointer
    // here outlives its transfer.
    std::vector<Transfer*> _running;
};

// Cannot be copied, because curl and the session's list both hold its address.
class CurlTransport::Transfer final : public IHttpTransfer {
public:
    // All options are set before `Add`, which starts the transfer at once.
    Transfer(std::shared_ptr<Session> session, HttpRequest request)
        : _session(std::move(session)), _request(std::move(request)) {
        SetTarget();
        SetContent();
        _session->Add(*this);
    }
    // The easy handle has to leave the multi handle before it is cleaned up, and the header list
    // is freed last because curl only borrows it. `_session` itself goes after this body, so the
    // multi handle still exists here.
    ~Transfer() override {
        _session->Remove(*this);
        _curl.EasyCleanup(_easy);
        _curl.SlistFreeAll(_headers);
    }
    Transfer(const Transfer&) = delete;

    // The answer is moved out, so a caller should take it once and stop polling.
    std::optional<HttpResponse> Poll() override {
        _session->Advance();
        return _done ? std::optional(std::move(_response)) : std::nullopt;
    }

    // Curl reports -1 for a length that the server did not tell, and then this stays at 0. With 2
    // MB of 8 MB received it gives 0.25.
    float Progress() const override {
        curl_off_t length = 0;
        _curl.EasyGetinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        return length > 0 ? std::min(1.f, static_cast<float>(_response.Body.size()) / static_cast<float>(length)) : 0;
    }

    CURL* Handle() const { return _easy; }
    bool IsUpload() const { return _request.Method != "GET"; }

    // Curl reports a write error when `Receive` accepts fewer bytes than it was offered, which it
    // does for an answer above the limit. A failure replaces the whole response, so a partial body
    // is dropped.
    void Finish(CURLcode result) {
        _done = true;
        if (result != CURLE_OK) {
            _response = HttpResponse::Failure(result == CURLE_WRITE_ERROR ? "The answer is too large"
                                                                          : _curl.EasyStrerror(result));
            return;
        }
        long status = 0;
        _curl.EasyGetinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _response.Status = static_cast<int>(status);
        // The -1 asks for the last response, so fields of a redirection on the way do not mix in.
        // `Set` keeps one value for each name: of a repeated field the last one stays.
        for (curl_header* field = nullptr; (field = _curl.EasyNextHeader(_easy, CURLH_HEADER, -1, field));)
            _response.Headers.Set(field->name, field->value);
    }

private:
    void SetTarget() {
        _curl.EasySetopt(_easy, CURLOPT_URL, _request.Url.c_str());
        // Curl can speak other protocols as well, such as `file`, which a URL must not reach.
        _curl.EasySetopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        _curl.EasySetopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        _curl.EasySetopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps curl from using signals for its timeouts, which would disturb a program with
        // several threads.
        _curl.EasySetopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Curl takes 0 for no limit at all. A limit of 0.0004 seconds would be cut to 0 by the
        // cast, and becomes 1 millisecond instead.
        _curl.EasySetopt(_easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(_request.TimeLimitSeconds * 1000)));
        if (const std::string authorities = CertificateAuthorityFile(); !authorities.empty())
            _curl.EasySetopt(_easy, CURLOPT_CAINFO, authorities.c_str());
        // A proxy could not reach a server on this machine.
        for (const char* local : {"http://127.0.0.1:", "http://localhost:", "https://127.0.0.1:", "https://localhost:"})
            if (_request.Url.starts_with(local))
                _curl.EasySetopt(_easy, CURLOPT_PROXY, "");
        // Our own headers may identify the player, and must not follow a redirection to another host.
        const bool anonymous = !IsUpload() && _request.Headers.begin() == _request.Headers.end();
        _curl.EasySetopt(_easy, CURLOPT_FOLLOWLOCATION, anonymous ? 1L : 0L);
        _curl.EasySetopt(_easy, CURLOPT_MAXREDIRS, 5L);
        // A request that began over TLS may not be redirected to plain HTTP.
        if (_request.Url.starts_with("https:"))
            _curl.EasySetopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }

    void SetContent() {
        if (IsUpload()) {
            _curl.EasySetopt(_easy, CURLOPT_CUSTOMREQUEST, _request.Method.c_str());
            // The explicit size lets a body contain zero bytes. Curl does not copy the data of
            // `CURLOPT_POSTFIELDS`, so `_request` must stay unchanged while the transfer runs.
            _curl.EasySetopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
            _curl.EasySetopt(_easy, CURLOPT_POSTFIELDS, _request.Body.data());
            // A name without a value removes curl's own field, which could make a larger upload
            // wait for the server's go-ahead.
            _headers = _curl.SlistAppend(_headers, "Expect:");
            // Without this, curl would declare the body to be form data.
            if (!_request.Headers.Find("Content-Type"))
                _headers = _curl.SlistAppend(_headers, "Content-Type: application/octet-stream");
        }
        for (const auto& [name, value] : _request.Headers) {
            // Curl reads `Name:` without a value as an order to remove that field. The form
            // `Name;` sends it with an empty value.
            const std::string line = value.empty() ? name + ";" : Format("{}: {}", name, value);
            _headers = _curl.SlistAppend(_headers, line.c_str());
        }
        _curl.EasySetopt(_easy, CURLOPT_HTTPHEADER, _headers);
        _curl.EasySetopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        _curl.EasySetopt(_easy, CURLOPT_WRITEDATA, this);
    }

    // The ignored parameter is the size of one element, which curl always passes as 1. The limit
    // itself still fits: at a limit of 100 with 90 held, 10 more bytes are taken and 11 end the
    // transfer.
    static size_t Receive(char* bytes, size_t, size_t count, void* target) {
        Transfer& transfer = *static_cast<Transfer*>(target);
        if (transfer._response.Body.size() + count > transfer._request.MaxAnswerBytes)
            return 0;
        transfer._response.Body.append(bytes, count);
        return count;
    }

    // The order of these members matters: `_curl` is read from the session, and `_easy` is created
    // through `_curl`.
    std::shared_ptr<Session> _session;
    const CurlLibrary& _curl = _session->Library();
    HttpRequest _request;
    HttpResponse _response;
    CURL* _easy = _curl.EasyInit();
    curl_slist* _headers = nullptr;
    bool _done = false;
};

// A transfer that cannot be added finishes at once, without entering the list, and its next poll
// reports that. Otherwise the first `Advance` starts it without waiting for a poll.
void CurlTransport::Session::Add(Transfer& transfer) {
    if (_curl.MultiAdd(_multi, transfer.Handle()) != CURLM_OK)
        return transfer.Finish(CURLE_FAILED_INIT);
    _running.push_back(&transfer);
    Advance();
}

// Does nothing for a transfer that has already left, so the destructor may call it after `Advance`
// did.
void CurlTransport::Session::Remove(Transfer& transfer) {
    if (std::erase(_running, &transfer) > 0)
        _curl.MultiRemove(_multi, transfer.Handle());
}

void CurlTransport::Session::Advance() {
    int count = 0;
    _curl.MultiPerform(_multi, &count);
    while (const CURLMsg* message = _curl.MultiInfoRead(_multi, &count)) {
        const auto found = std::ranges::find(_running, message->easy_handle, &Transfer::Handle);
        if (message->msg != CURLMSG_DONE || found == _running.end())
            continue;
        Transfer& transfer = **found;
        // The result is read before `Remove`, since taking a handle out of the multi handle
        // invalidates its message.
        transfer.Finish(message->data.result);
        Remove(transfer);
    }
}

bool CurlTransport::Session::IsUploading() const {
    return std::ranges::any_of(_running, &Transfer::IsUpload);
}

/// The outcome of a request that could not be sent.
class FailedTransfer final : public IHttpTransfer {
public:
    explicit FailedTransfer(std::string reason) : _reason(std::move(reason)) {}
    std::optional<HttpResponse> Poll() override { return HttpResponse::Failure(_reason); }

private:
    std::string _reason;
};

std::unique_ptr<IHttpTransfer> CurlTransport::Start(HttpRequest request) {
    if (!_session) {
        const CurlLibrary* curl = CurlLibrary::Load();
        if (!curl)
            return std::make_unique<FailedTransfer>(
                Format("The network library cannot be loaded: {}", CurlLibrary::Failure()));
        _session = std::make_shared<Session>(*curl);
    }
    return std::make_unique<Transfer>(_session, std::move(request));
}

// Waits only for requests other than GET, though running downloads move on meanwhile. Without a
// session it returns at once.
void CurlTransport::FinishUploads(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (_session && _session->IsUploading() && std::chrono::steady_clock::now() < deadline) {
        _session->WaitForActivity();
        _session->Advance();
    }
}
