/*
 * Speaks HTTP/1.1 over plain TCP to a literal loopback address, on one io_context that runs only
 * while a caller polls or waits. A transfer builds an exchange, which connects, writes, reads and
 * stores an outcome, the handler of one step starting the next until the answer or the first
 * failure. Starting, polling or ending a transfer, and waiting for uploads, runs whatever handlers
 * are ready on the shared context, so one transfer's poll also moves the others along. Nothing
 * here locks, so these calls belong on one thread.
 */
#include "engine/net/LoopbackHttpTransport.h"

#include "engine/base/Format.h"
#include "engine/base/Parse.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <chrono>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using ErrorCode = beast::error_code;
using Tcp = asio::ip::tcp;

/// Where a loopback address points: the host as written, its port and the target of the request.
struct Target {
    std::string Host;
    uint16_t Port = 0;
    std::string Path = "/";
};

std::optional<Target> TargetOf(std::string_view url) {
    constexpr std::string_view scheme = "http://";
    if (!url.starts_with(scheme))
        return std::nullopt;
    url.remove_prefix(scheme.size());
    const size_t pathStart = url.find_first_of("/?#");
    const std::string_view authority = url.substr(0, pathStart);
    Target target;
    if (pathStart != url.npos && url[pathStart] != '#')
        target.Path = std::string(url[pathStart] == '/' ? "" : "/") + std::string(url.substr(pathStart));
    // A fragment is for the client alone and is not sent.
    if (const size_t fragment = target.Path.find('#'); fragment != std::string::npos)
        target.Path.resize(fragment);
    std::string_view port;
    if (authority.starts_with("127.0.0.1:")) {
        target.Host = "127.0.0.1";
        port = authority.substr(10);
    } else if (authority.starts_with("[::1]:")) {
        // Kept without its brackets, as make_address needs it; Compose puts them back for the Host
        // header.
        target.Host = "::1";
        port = authority.substr(6);
    } else {
        return std::nullopt;
    }
    const std::optional<int> number = ParseInt(port);
    if (!number || *number <= 0 || *number > 65535)
        return std::nullopt;
    target.Port = static_cast<uint16_t>(*number);
    return target;
}

// At least one, so that a very short limit does not round down to none: 0.0004 seconds gives 1,
// and 2.5 gives 2500.
std::chrono::milliseconds Milliseconds(double seconds) {
    return std::chrono::milliseconds(std::max<int64_t>(1, static_cast<int64_t>(seconds * 1000)));
}

} // namespace

class LoopbackHttpTransport::Context {
public:
    asio::io_context Io{1};
    /// Uploads whose answers have not arrived.
    int Uploads = 0;

    /// Runs whatever is ready, without waiting.
    void Poll() {
        // An io_context that runs out of work stops, and later polls would do nothing until it is
        // restarted.
        if (Io.stopped())
            Io.restart();
        Io.poll();
    }
};

/// One request and its answer, shared with the handlers under way, which may run after the transfer has ended.
class LoopbackHttpTransport::Exchange : public std::enable_shared_from_this<Exchange> {
public:
    Exchange(Context& context, HttpRequest request) : _context(context), _stream(context.Io) {
        // Any method but GET counts as an upload, even without a body.
        _isUpload = request.Method != "GET";
        _context.Uploads += _isUpload;
        _parser.body_limit(request.MaxAnswerBytes);
        _parser.header_limit(64 << 10);
        _timeLimit = request.TimeLimitSeconds;
        // An address that TargetOf refuses leaves the host empty, which Begin turns into a
        // failure.
        _target = TargetOf(request.Url).value_or(Target());
        Compose(std::move(request));
    }
    Exchange(const Exchange&) = delete;
    ~Exchange() { Settle(); }

    // Apart from the constructor, because shared_from_this works only once a shared_ptr owns the
    // exchange. An outcome already here is a failure from Compose.
    void Begin() {
        if (_result)
            return;
        ErrorCode error;
        const auto address = asio::ip::make_address(_target.Host, error);
        if (error)
            return Fail(Format("The address {} cannot be read", _target.Host));
        // Set once and not renewed, so connecting, writing and reading share this one limit.
        _stream.expires_after(Milliseconds(_timeLimit));
        _stream.async_connect(Tcp::endpoint(address, _target.Port),
                              [self = shared_from_this()](ErrorCode error) { self->Send(error); });
    }

    /// Closes the connection; the handlers under way then end with nothing to do.
    void Abandon() {
        // Counted off at once, so that FinishUploads does not wait for an upload nobody wants any
        // more.
        Settle();
        ErrorCode ignored;
        _stream.socket().close(ignored);
    }

    std::optional<HttpResponse>& Result() { return _result; }
    bool IsUpload() const { return _isUpload; }

    float Progress() const {
        // The length is known once the answer's head has arrived.
        if (!_parser.is_header_done())
            return 0;
        // An answer without a length, such as a chunked one, stays at 0. With 250 of 1000 bytes
        // read the result is 0.25.
        const auto length = _parser.content_length();
        if (!length || *length == 0)
            return 0;
        return std::min(1.f, static_cast<float>(_parser.get().body().size()) / static_cast<float>(*length));
    }

private:
    void Compose(HttpRequest request) {
        const http::verb verb = http::string_to_verb(request.Method);
        if (verb == http::verb::unknown)
            return Fail(Format("The method {} is not known", request.Method));
        _request.method(verb);
        _request.target(_target.Path);
        _request.version(11);
        const bool isIpV6 = _target.Host.find(':') != std::string::npos;
        _request.set(http::field::host, isIpV6 ? Format("[{}]:{}", _target.Host, _target.Port)
                                               : Format("{}:{}", _target.Host, _target.Port));
        _request.set(http::field::accept, "*/*");
        // Asks the server to close after its answer, as no connection is used twice.
        _request.keep_alive(false);
        // These follow the defaults, so a Host or Accept of the caller's replaces the one set
        // above.
        for (const auto& [name, value] : request.Headers)
            _request.set(name, value);
        if (_isUpload) {
            if (!request.Headers.Find("Content-Type"))
                _request.set(http::field::content_type, "application/octet-stream");
            _request.body() = std::move(request.Body);
            // Works out Content-Length from the body, so it must come after the body is in place.
            _request.prepare_payload();
        }
    }

    void Send(ErrorCode error) {
        if (Ended(error))
            return;
        http::async_write(_stream, _request,
                          [self = shared_from_this()](ErrorCode error, size_t) { self->Receive(error); });
    }

    void Receive(ErrorCode error) {
        if (Ended(error))
            return;
        http::async_read(_stream, _buffer, _parser,
                         [self = shared_from_this()](ErrorCode error, size_t) { self->Received(error); });
    }

    void Received(ErrorCode error) {
        if (Ended(error))
            return;
        Settle();
        HttpResponse response;
        const auto& answer = _parser.get();
        response.Status = static_cast<int>(answer.result_int());
        for (const auto& field : answer)
            response.Headers.Set(std::string(field.name_string()), std::string(field.value()));
        response.Body = std::move(_parser.get().body());
        _result = std::move(response);
        ErrorCode ignored;
        _stream.socket().shutdown(Tcp::socket::shutdown_both, ignored);
        _stream.socket().close(ignored);
    }

    /// Whether the exchange has ended, now or before: by this error, or by an earlier outcome.
    bool Ended(ErrorCode error) {
        // Looked at before the error, so that a late handler cannot replace an outcome.
        if (_result)
            return true;
        if (!error)
            return false;
        if (error == beast::error::timeout)
            Fail("Timeout was reached");
        else if (error == http::error::body_limit)
            Fail("The answer is too large");
        else
            Fail(Format("The server cannot be reached: {}", error.message()));
        return true;
    }

    void Fail(std::string reason) {
        if (_result)
            return;
        Settle();
        _result = HttpResponse::Failure(std::move(reason));
    }

    /// An upload counts until its outcome is known, or it is abandoned.
    void Settle() {
        // Received, Fail, Abandon and the destructor all lead here; the flag lets the count drop
        // only once, however many of them run.
        if (_isUpload && !_settled)
            _context.Uploads--;
        _settled = true;
    }

    // Not owned: the transfer holds the context for as long as it holds the exchange.
    Context& _context;
    beast::tcp_stream _stream;
    Target _target;
    // Asynchronous calls work on the request, parser and buffer in place after they return, so
    // these live in the exchange, which each handler keeps alive through `self`.
    http::request<http::string_body> _request;
    http::response_parser<http::string_body> _parser;
    beast::flat_buffer _buffer;
    std::optional<HttpResponse> _result;
    double _timeLimit = 30;
    bool _isUpload = false;
    bool _settled = false;
};

class LoopbackHttpTransport::Transfer final : public IHttpTransfer {
public:
    Transfer(std::shared_ptr<Context> context, HttpRequest request)
        : _context(std::move(context)), _exchange(std::make_shared<Exchange>(*_context, std::move(request))) {
        // A failure found here is not thrown; it waits in the exchange for the first Poll.
        _exchange->Begin();
        _context->Poll();
    }
    ~Transfer() override {
        _exchange->Abandon();
        _exchange.reset();
        // The handlers of the closed connection end now, and let go of the exchange before the context can end.
        _context->Poll();
    }
    Transfer(const Transfer&) = delete;

    std::optional<HttpResponse> Poll() override {
        _context->Poll();
        // Moves the outcome out and leaves nothing, so it is given once.
        return std::exchange(_exchange->Result(), std::nullopt);
    }

    float Progress() const override { return _exchange->Progress(); }

private:
    // Declared before the exchange, which is built from it and must be destroyed first.
    std::shared_ptr<Context> _context;
    std::shared_ptr<Exchange> _exchange;
};

bool LoopbackHttpTransport::Carries(std::string_view url) {
    return TargetOf(url).has_value();
}

std::unique_ptr<IHttpTransfer> LoopbackHttpTransport::Start(HttpRequest request) {
    if (!_context)
        _context = std::make_shared<Context>();
    return std::make_unique<Transfer>(_context, std::move(request));
}

// Hands out no outcomes: an answer that arrives here stays in its exchange until its transfer is
// polled. With no request ever started it returns at once.
void LoopbackHttpTransport::FinishUploads(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + Milliseconds(seconds);
    while (_context && _context->Uploads > 0 && std::chrono::steady_clock::now() < deadline) {
        if (_context->Io.stopped())
            _context->Io.restart();
        // Sleeps until one handler has run or the deadline comes, after which the count is looked
        // at again.
        _context->Io.run_one_until(deadline);
    }
}
