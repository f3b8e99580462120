#include "server/HttpListener.h"

#include "engine/base/Format.h"
#include "server/Callers.h"
#include "server/GameServer.h"
#include "server/HubSocket.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>

#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <thread>

namespace server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using ErrorCode = boost::system::error_code;
using Tcp = asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::seconds SilenceLimit(30);
constexpr std::chrono::milliseconds AcceptRetryDelay(100);
constexpr std::chrono::seconds ClockStep(1);

Request ToRequest(http::request<http::string_body> message, const std::string& peer, const Callers& callers) {
    Request request{std::string(message.method_string()), std::string(message.target()), {}, std::move(message.body())};
    std::vector<std::string_view> forwarded;
    for (const auto& field : message) {
        request.Headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        if (boost::beast::iequals(field.name_string(), Callers::ForwardedHeader))
            forwarded.push_back(field.value());
    }
    request.Address = callers.Of(peer, forwarded);
    return request;
}

class Connection;

/// What a connection hands over once its request has arrived: the request, or why it is refused.
struct Job {
    std::shared_ptr<Connection> Client;
    std::optional<Request> Asked;
    int Status = 0;
    std::string Refusal;
    bool KeepAlive = false;
};

/// Runs every handler, every refusal and every turn of the hub and the clock on a thread of its own, so that the I/O
/// goes on while one runs. Of the requests that wait, the smallest body goes first: a large request holds up only the
/// one that is being handled. The turns go in order, taking turns with the requests.
class Handlers {
public:
    Handlers(GameServer& server, asio::io_context& io) : _server(server), _io(io), _thread([this] { Run(); }) {}
    ~Handlers() {
        if (_thread.joinable())
            Stop();
    }

    /// From the I/O thread.
    void Submit(Job job) {
        const size_t size = job.Asked ? job.Asked->Body.size() : 0;
        {
            const std::lock_guard lock(_mutex);
            _waiting.emplace(std::pair(size, _next++), std::move(job));
        }
        _wake.notify_one();
    }

    /// From the I/O thread.
    void Turn(std::function<void()> turn) {
        {
            const std::lock_guard lock(_mutex);
            _turns.push_back(std::move(turn));
        }
        _wake.notify_one();
    }

    GameServer& Server() { return _server; }

    /// Once the I/O thread has stopped: the connections that wait end here.
    void Stop() {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_one();
        _thread.join();
        _waiting.clear();
        _turns.clear();
    }

private:
    void Run();

    GameServer& _server;
    asio::io_context& _io;
    std::mutex _mutex;
    std::condition_variable _wake;
    /// By size, then by arrival.
    std::map<std::pair<size_t, uint64_t>, Job> _waiting;
    std::deque<std::function<void()>> _turns;
    uint64_t _next = 0;
    bool _stopping = false;
    std::thread _thread;
};

/// The open connections, of which there may be so many. When one more arrives, the slowest makes room.
struct Clients {
    size_t Most = 0;
    std::list<Connection*> Open;

    /// False if every one is waiting for its answer.
    bool DropSlowest();
};

/// One client. It lives for as long as an operation of its own is pending, or its request waits for a handler.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Tcp::socket socket, Handlers& handlers, Clients& clients, HubRoom& hubs)
        : _stream(std::move(socket)),
          _handlers(handlers),
          _clients(clients),
          _hubs(hubs),
          _place(clients.Open.insert(clients.Open.end(), this)) {}

    ~Connection() {
        if (!_dropped)
            _clients.Open.erase(_place);
    }

    void Read() {
        _parser.emplace();
        _parser->body_limit(GameServer::LargestBody());
        _limited = false;
        Begin();
        _stream.expires_after(SilenceLimit);
        ReadSome();
    }

    /// On the I/O thread.
    void Write(Answer answer, bool keepAlive) {
        _waits = false;
        Begin();
        _response = {};
        _response.result(answer.Status);
        for (const auto& [name, value] : answer.Headers)
            _response.set(name, value);
        _response.body() = std::move(answer.Body);
        _response.keep_alive(keepAlive);
        _response.prepare_payload();
        _stream.expires_after(SilenceLimit);
        http::async_write(_stream, _response,
                          [self = shared_from_this()](ErrorCode error, size_t) { self->OnWritten(error); });
    }

    /// Bytes a second since this exchange began, with a little grace for one that has only just begun. A connection
    /// that sits idle between requests has the pace of one that trickles.
    double Pace(SteadyClock::time_point now) const {
        constexpr double Grace = 1024;
        const double seconds = std::chrono::duration<double>(now - _began).count();
        return (static_cast<double>(_moved) + Grace) / std::max(seconds, 1e-3);
    }

    bool Waits() const { return _waits; }

    void Drop() {
        _dropped = true;
        _clients.Open.erase(_place);
        _stream.close();
    }

private:
    void Begin() {
        _began = SteadyClock::now();
        _moved = 0;
    }

    void ReadSome() {
        http::async_read_some(_stream, _buffer, *_parser, [self = shared_from_this()](ErrorCode error, size_t bytes) {
            self->OnSome(error, bytes);
        });
    }

    void OnSome(ErrorCode error, size_t bytes) {
        _moved += bytes;
        if (error)
            return OnFailed(error);
        if (!_limited && _parser->is_header_done()) {
            // The body has not begun, and what its route takes is known.
            _limited = true;
            const auto& head = _parser->get();
            const size_t limit = GameServer::BodyLimit(head.method_string(), head.target());
            if (const auto length = _parser->content_length(); length && *length > limit)
                return Refuse(413, Format("The body may take {} bytes", limit));
            _parser->body_limit(limit);
        }
        if (_parser->is_done()) {
            // A hub connection leaves the list: it is no longer an exchange whose pace could be judged.
            if (AsksForHub(_parser->get()))
                return ServeHub(std::move(_stream), _parser->release(), _hubs);
            const bool keepAlive = _parser->keep_alive();
            ErrorCode ignored;
            return Hand(
                {.Asked = ToRequest(_parser->release(), _stream.socket().remote_endpoint(ignored).address().to_string(),
                                    _hubs.Callers),
                 .KeepAlive = keepAlive});
        }
        ReadSome();
    }

    void OnFailed(ErrorCode error) {
        if (error == http::error::body_limit)
            Refuse(413, "The body is too large");
        else if (error == http::error::header_limit)
            Refuse(431, "The headers are too large");
        else if (error != http::error::end_of_stream && _stream.socket().is_open() && !_dropped)
            Refuse(400, "Malformed request");
    }

    void Refuse(int status, std::string message) { Hand({.Status = status, .Refusal = std::move(message)}); }

    void Hand(Job job) {
        _waits = true;
        job.Client = shared_from_this();
        _handlers.Submit(std::move(job));
    }

    void OnWritten(ErrorCode error) {
        if (error)
            return;
        if (_response.keep_alive())
            return Read();
        _stream.socket().shutdown(Tcp::socket::shutdown_send, error);
        Begin();
        Drain();
    }

    /// Closing with unread input resets the connection, and the client might never see why it was refused.
    void Drain() {
        _stream.async_read_some(_buffer.prepare(64 * 1024), [self = shared_from_this()](ErrorCode error, size_t) {
            if (!error)
                self->Drain();
        });
    }

    boost::beast::tcp_stream _stream;
    Handlers& _handlers;
    Clients& _clients;
    HubRoom& _hubs;
    std::list<Connection*>::iterator _place;
    boost::beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    http::response<http::string_body> _response;
    bool _limited = false;
    bool _waits = false;
    bool _dropped = false;
    SteadyClock::time_point _began;
    size_t _moved = 0;
};

void Handlers::Run() {
    bool turnFirst = false;
    while (true) {
        std::unique_lock lock(_mutex);
        _wake.wait(lock, [this] { return _stopping || !_waiting.empty() || !_turns.empty(); });
        if (_stopping)
            return;
        if (!_turns.empty() && (turnFirst || _waiting.empty())) {
            turnFirst = false;
            const std::function<void()> turn = std::move(_turns.front());
            _turns.pop_front();
            lock.unlock();
            turn();
            continue;
        }
        turnFirst = true;
        Job job = std::move(_waiting.extract(_waiting.begin()).mapped());
        lock.unlock();

        Answer answer = job.Asked ? _server.Handle(*job.Asked) : _server.Reject(job.Status, job.Refusal);
        // The connection goes back whole, so that it ends on the I/O thread, which keeps the list of them.
        asio::post(_io, [client = std::move(job.Client), answer = std::move(answer),
                         keepAlive = job.KeepAlive]() mutable { client->Write(std::move(answer), keepAlive); });
    }
}

bool Clients::DropSlowest() {
    const SteadyClock::time_point now = SteadyClock::now();
    Connection* slowest = nullptr;
    for (Connection* connection : Open) {
        if (!connection->Waits() && (!slowest || connection->Pace(now) < slowest->Pace(now)))
            slowest = connection;
    }
    if (slowest)
        slowest->Drop();
    return slowest != nullptr;
}

} // namespace

struct HttpListener::State {
    State(GameServer& server, const Tcp::endpoint& endpoint, size_t connections, const HubLimits& hubLimits,
          const std::vector<std::string>& trustedProxies)
        : Hubs{.Server = server,
               .Limits = hubLimits,
               .Callers = Callers(trustedProxies),
               .Turn = [this](std::function<void()> turn) { Work.Turn(std::move(turn)); }},
          Acceptor(Context, endpoint),
          Port(Acceptor.local_endpoint().port()),
          Work(server, Context) {
        Open.Most = connections;
    }

    void Accept() {
        Acceptor.async_accept([this](ErrorCode error, Tcp::socket socket) {
            if (error) {
                // Most likely out of descriptors, which trying again at once would not cure.
                Retry.expires_after(AcceptRetryDelay);
                Retry.async_wait([this](ErrorCode) { Accept(); });
                return;
            }
            if (Open.Open.size() < Open.Most || Open.DropSlowest())
                std::make_shared<Connection>(std::move(socket), Work, Open, Hubs)->Read();
            Accept();
        });
    }

    /// The server's clock takes its steps here too, so that the other players act while nobody asks anything. A step
    /// waits for the one before it.
    void Step() {
        Clock.expires_after(ClockStep);
        Clock.async_wait([this](ErrorCode error) {
            if (error)
                return;
            Work.Turn([this] {
                Work.Server().Advance();
                asio::post(Context, [this] { Step(); });
            });
        });
    }

    // The lists outlive the connections, which the context and the handlers hold until they end.
    Clients Open;
    HubRoom Hubs;
    asio::io_context Context{1};
    Tcp::acceptor Acceptor;
    asio::steady_timer Retry{Context};
    asio::steady_timer Clock{Context};
    const uint16_t Port;
    Handlers Work;
    std::thread Thread;
};

HttpListener::HttpListener(GameServer& server, const std::string& address, uint16_t port, size_t connections,
                           const HubLimits& hubs, const std::vector<std::string>& trustedProxies)
    : _state(std::make_unique<State>(server, Tcp::endpoint(asio::ip::make_address(address), port), connections, hubs,
                                     trustedProxies)) {
    _state->Accept();
    _state->Step();
    _state->Thread = std::thread([this] { _state->Context.run(); });
}

HttpListener::~HttpListener() {
    _state->Context.stop();
    _state->Thread.join();
    _state->Work.Stop();
}

uint16_t HttpListener::Port() const {
    return _state->Port;
}

} // namespace server
