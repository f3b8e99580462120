#include "engine/net/CurlTransport.h"

#include "engine/base/Format.h"

#include <algorithm>
#include <chrono>

#include <curl/curl.h>

/// The connections that transfers share, and the transfers that still run.
class CurlTransport::Session {
public:
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }
    ~Session() {
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }
    Session(const Session&) = delete;

    void Add(Transfer& transfer);
    void Remove(Transfer& transfer);
    /// Moves every transfer on as far as it can go without waiting.
    void Advance();
    void WaitForActivity() { curl_multi_poll(_multi, nullptr, 0, 10, nullptr); }
    bool IsUploading() const;

private:
    CURLM* _multi;
    std::vector<Transfer*> _running;
};

class CurlTransport::Transfer final : public IHttpTransfer {
public:
    Transfer(std::shared_ptr<Session> session, HttpRequest request)
        : _session(std::move(session)), _request(std::move(request)) {
        SetTarget();
        SetContent();
        _session->Add(*this);
    }
    ~Transfer() override {
        _session->Remove(*this);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }
    Transfer(const Transfer&) = delete;

    std::optional<HttpResponse> Poll() override {
        _session->Advance();
        return _done ? std::optional(std::move(_response)) : std::nullopt;
    }

    float Progress() const override {
        curl_off_t length = 0;
        curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        return length > 0 ? std::min(1.f, static_cast<float>(_response.Body.size()) / static_cast<float>(length)) : 0;
    }

    CURL* Handle() const { return _easy; }
    bool IsUpload() const { return _request.Method != "GET"; }

    void Finish(CURLcode result) {
        _done = true;
        if (result != CURLE_OK) {
            _response = HttpResponse::Failure(result == CURLE_WRITE_ERROR ? "The answer is too large"
                                                                          : curl_easy_strerror(result));
            return;
        }
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _response.Status = static_cast<int>(status);
        for (curl_header* field = nullptr; (field = curl_easy_nextheader(_easy, CURLH_HEADER, -1, field));)
            _response.Headers.Set(field->name, field->value);
    }

private:
    void SetTarget() {
        curl_easy_setopt(_easy, CURLOPT_URL, _request.Url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(_request.TimeLimitSeconds * 1000)));
        // A proxy could not reach a server on this machine.
        if (_request.Url.starts_with("http://127.0.0.1:") || _request.Url.starts_with("http://localhost:"))
            curl_easy_setopt(_easy, CURLOPT_PROXY, "");
        // Our own headers may identify the player, and must not follow a redirection to another host.
        const bool anonymous = !IsUpload() && _request.Headers.begin() == _request.Headers.end();
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, anonymous ? 1L : 0L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, 5L);
        if (_request.Url.starts_with("https:"))
            curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }

    void SetContent() {
        if (IsUpload()) {
            curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, _request.Method.c_str());
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _request.Body.data());
            _headers = curl_slist_append(_headers, "Expect:");
            if (!_request.Headers.Find("Content-Type"))
                _headers = curl_slist_append(_headers, "Content-Type: application/octet-stream");
        }
        for (const auto& [name, value] : _request.Headers) {
            const std::string line = value.empty() ? name + ";" : Format("{}: {}", name, value);
            _headers = curl_slist_append(_headers, line.c_str());
        }
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* target) {
        Transfer& transfer = *static_cast<Transfer*>(target);
        if (transfer._response.Body.size() + count > transfer._request.MaxAnswerBytes)
            return 0;
        transfer._response.Body.append(bytes, count);
        return count;
    }

    std::shared_ptr<Session> _session;
    HttpRequest _request;
    HttpResponse _response;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    bool _done = false;
};

void CurlTransport::Session::Add(Transfer& transfer) {
    if (curl_multi_add_handle(_multi, transfer.Handle()) != CURLM_OK)
        return transfer.Finish(CURLE_FAILED_INIT);
    _running.push_back(&transfer);
    Advance();
}

void CurlTransport::Session::Remove(Transfer& transfer) {
    if (std::erase(_running, &transfer) > 0)
        curl_multi_remove_handle(_multi, transfer.Handle());
}

void CurlTransport::Session::Advance() {
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        const auto found = std::ranges::find(_running, message->easy_handle, &Transfer::Handle);
        if (message->msg != CURLMSG_DONE || found == _running.end())
            continue;
        Transfer& transfer = **found;
        transfer.Finish(message->data.result);
        Remove(transfer);
    }
}

bool CurlTransport::Session::IsUploading() const {
    return std::ranges::any_of(_running, &Transfer::IsUpload);
}

std::unique_ptr<IHttpTransfer> CurlTransport::Start(HttpRequest request) {
    if (!_session)
        _session = std::make_shared<Session>();
    return std::make_unique<Transfer>(_session, std::move(request));
}

void CurlTransport::FinishUploads(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (_session && _session->IsUploading() && std::chrono::steady_clock::now() < deadline) {
        _session->WaitForActivity();
        _session->Advance();
    }
}
