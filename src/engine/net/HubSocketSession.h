/*
 * Runs one WebSocket connection to a hub on a thread of its own, from name lookup to close. `Open`
 * makes a `Session`, starts it and returns a `Handle`; the session then passes through `Resolve`,
 * `Connect`, `Secure`, `Upgrade` and `Opened`, each step starting the next from its completion
 * handler. After that a read loop feeds the listener while writes leave one by one from an outbox.
 * `Send` and `Close` only post to the strand, where the handlers run too, so the session's state
 * needs no lock. A step that fails, or a read loop that ends, leads to `Finish`, which tells the
 * listener.
 */
#pragma once

// The hub's WebSocket client, over plain TCP or TLS. Beast's: only the carriers' own .cpp files include it
// (WebSocketTransport.cpp, and SecureHubSocket.cpp, which the TLS library of the game's secure hub is made of).

#include "engine/base/Format.h"
#include "engine/net/IHubTransport.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <thread>

namespace hubsocket {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using ErrorCode = beast::error_code;
using Tcp = asio::ip::tcp;
using Strand = asio::strand<asio::io_context::executor_type>;

// The parts of a hub address. When `Error` is not empty it says why the address can't be used, and
// the other fields must not be relied on.
struct Target {
    std::string Host;
    std::string Port;
    std::string Path = "/";
    bool Secure = false;
    std::string Error;
};

/// http:// and ws:// speak plain WebSocket, https:// and wss:// over TLS.
inline Target TargetOf(std::string_view url) {
    Target target;
    const size_t scheme = url.find("://");
    const std::string_view name = scheme == url.npos ? "" : url.substr(0, scheme);
    if (name != "http" && name != "ws" && name != "https" && name != "wss") {
        target.Error = Format("A hub address must begin with http://, https://, ws:// or wss://, not with {}", name);
        return target;
    }
    target.Secure = name == "https" || name == "wss";
    target.Port = target.Secure ? "443" : "80";
    url.remove_prefix(scheme + 3);
    const size_t pathStart = url.find('/');
    std::string_view authority = url.substr(0, pathStart);
    if (pathStart != url.npos)
        target.Path = url.substr(pathStart);
    const size_t bracket = authority.find(']');
    const size_t colon = authority.rfind(':');
    // An IPv6 address has colons of its own, so only a colon after the closing bracket starts a
    // port. In "[::1]:8642" the bracket is at 4 and the last colon at 5, which gives port 8642; in
    // "[::1]" the last colon is at 2, so the default port stays.
    if (colon != authority.npos && (bracket == authority.npos || colon > bracket)) {
        target.Port = authority.substr(colon + 1);
        authority = authority.substr(0, colon);
    }
    // The resolver takes the bare address, so the brackets go here; `Upgrade` puts them back for
    // the Host header.
    if (authority.starts_with('[') && authority.ends_with(']'))
        authority = authority.substr(1, authority.size() - 2);
    target.Host = authority;
    if (target.Host.empty())
        target.Error = "A hub address needs a host";
    return target;
}

// Multiplies before the cast, so fractions of a second survive: 0.25 gives 250. What is left below
// a millisecond is cut off.
inline std::chrono::milliseconds Milliseconds(double seconds) {
    return std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000));
}

/// A carrier's stream and the step between the TCP connection and the WebSocket handshake.
///
///     struct Plain {
///         using Stream = websocket::stream<beast::tcp_stream>;
///         Stream Make(Strand& strand);
///         // Calls `then` once the stream is ready for the WebSocket handshake.
///         void Secure(Stream& stream, const Target& target, std::function<void(ErrorCode)> then);
///         // What went wrong in that step.
///         std::string Explain(Stream& stream, ErrorCode error);
///     };
template <class Layer>
concept HubLayer = requires { typename Layer::Stream; };

/// One connection. Its thread runs until the connection has ended, and keeps it alive meanwhile.
template <HubLayer Layer>
class Session : public std::enable_shared_from_this<Session<Layer>> {
public:
    /// `failure`, when there is one, ends the connection before it begins.
    Session(Layer layer, HubSocketRequest request, std::shared_ptr<IHubSocketListener> listener,
            std::string failure = {})
        : _layer(std::move(layer)),
          _request(std::move(request)),
          _listener(std::move(listener)),
          _failure(std::move(failure)) {}

    void Start() {
        // Posted before the thread begins, because `run` returns at once when it finds no work.
        // From then on each pending handler holds the session, and `run` ends when none is left.
        asio::post(_strand, [self = this->shared_from_this()] { self->Resolve(); });
        std::thread([self = this->shared_from_this()] { self->_context.run(); }).detach();
    }

    // What is handed over holds the session weakly: the thread may have ended, and never run it.
    void Send(std::string text) {
        asio::post(_strand, [weak = this->weak_from_this(), text = std::move(text)]() mutable {
            // Text sent before the handshake is done waits in the outbox until `Opened` flushes
            // it; text that arrives after a close or the end is dropped.
            if (const auto self = weak.lock(); self && !self->_finished && !self->_closing) {
                self->_outbox.push_back(std::move(text));
                self->Flush();
            }
        });
    }

    void Close() {
        asio::post(_strand, [weak = this->weak_from_this()] {
            if (const auto self = weak.lock())
                self->Shut();
        });
    }

private:
    void Resolve() {
        if (!_failure.empty())
            return Finish(_failure);
        _target = TargetOf(_request.Url);
        if (!_target.Error.empty())
            return Finish(_target.Error);
        _resolver.async_resolve(_target.Host, _target.Port,
                                [self = this->shared_from_this()](ErrorCode error, Tcp::resolver::results_type found) {
                                    self->Connect(error, std::move(found));
                                });
    }

    void Connect(ErrorCode error, Tcp::resolver::results_type found) {
        // Cancelling can't recall a handler that is already queued with success, so `_closing` is
        // checked besides the error. `Finish` then drops the text made here and reports a plain
        // close.
        if (_closing || error)
            return Finish(Format("The hub cannot be reached: {}", error.message()));
        // This deadline is not renewed before `Secure`, so unless the layer sets its own, the TCP
        // connection and the layer's step share one period.
        beast::get_lowest_layer(_socket).expires_after(Milliseconds(_request.TimeoutSeconds));
        beast::get_lowest_layer(_socket).async_connect(
            found, [self = this->shared_from_this()](ErrorCode error, const Tcp::endpoint&) { self->Secure(error); });
    }

    void Secure(ErrorCode error) {
        if (_closing || error)
            return Finish(Format("The hub cannot be reached: {}", error.message()));
        _layer.Secure(_socket, _target, [self = this->shared_from_this()](ErrorCode error) {
            if (self->_closing || error)
                return self->Finish(Format("The hub's TLS failed: {}", self->_layer.Explain(self->_socket, error)));
            self->Upgrade();
        });
    }

    void Upgrade() {
        // From here the WebSocket stream keeps its own timeouts, and a deadline left on the TCP
        // stream below would cut off a healthy connection.
        beast::get_lowest_layer(_socket).expires_never();
        websocket::stream_base::timeout timeout;
        timeout.handshake_timeout = Milliseconds(_request.TimeoutSeconds);
        // The idle timeout ends a connection on which nothing arrives for this long. Beast's own
        // pings are off, since `ArmKeepAlive` sends the request's keep-alive text as an ordinary
        // message instead.
        timeout.idle_timeout = Milliseconds(_request.TimeoutSeconds);
        timeout.keep_alive_pings = false;
        _socket.set_option(timeout);
        _socket.set_option(websocket::stream_base::decorator([headers = _request.Headers](websocket::request_type& r) {
            // `set` replaces a field of the same name, so of two headers with one name the last is
            // sent.
            for (const auto& [name, value] : headers)
                r.set(name, value);
        }));
        _socket.text(true);
        const bool isDefaultPort = _target.Port == (_target.Secure ? "443" : "80");
        // The Host header needs brackets around an IPv6 address, and a port only when it isn't the
        // scheme's default: "::1" with port 8642 becomes "[::1]:8642", while a wss host on 443
        // goes without a port.
        const std::string host = _target.Host.find(':') != std::string::npos ? "[" + _target.Host + "]" : _target.Host;
        _socket.async_handshake(_answer, isDefaultPort ? host : host + ":" + _target.Port, _target.Path,
                                [self = this->shared_from_this()](ErrorCode error) { self->Opened(error); });
    }

    void Opened(ErrorCode error) {
        if (error) {
            const int status = static_cast<int>(_answer.result_int());
            // A server that answers with, say, 401 is reported with that status and its body. 101
            // is the agreed switch to WebSocket, so an error that comes with it is told by its own
            // text.
            if (status != 0 && status != 101)
                return Finish(Format("The hub refused the connection: {} {}", status, _answer.body()));
            return Finish(Format("The hub cannot be reached: {}", error.message()));
        }
        _open = true;
        ReadNext();
        // Sends what was queued during the attempt. If a close was asked for just as the handshake
        // succeeded, this also closes the socket once the queue is empty.
        Flush();
        ArmKeepAlive();
    }

    void ReadNext() {
        _socket.async_read(_buffer, [self = this->shared_from_this()](ErrorCode error, size_t) { self->Read(error); });
    }

    void Read(ErrorCode error) {
        if (error == websocket::error::closed && _socket.reason().code == websocket::close_code::normal)
            return Finish({});
        if (error)
            return Finish(Format("The hub connection was lost: {}", error.message()));
        std::string text = beast::buffers_to_string(_buffer.data());
        // `async_read` appends to the buffer, so without this the next message would begin with
        // the last one's text.
        _buffer.consume(_buffer.size());
        if (_listener)
            _listener->Received(std::move(text));
        // The next read starts only after the listener has returned, so messages reach it one at a
        // time and in order, and a slow listener holds up the whole connection.
        ReadNext();
    }

    // Starts at most one write, as Beast allows only one at a time; `Written` calls this again for
    // the next. A requested close waits here until the outbox is empty.
    void Flush() {
        if (!_open || _writing || _finished)
            return;
        if (_outbox.empty()) {
            if (_closing)
                CloseOpenSocket();
            return;
        }
        _writing = true;
        _socket.async_write(asio::buffer(_outbox.front()),
                            [self = this->shared_from_this()](ErrorCode error, size_t) { self->Written(error); });
    }

    void Written(ErrorCode error) {
        _writing = false;
        // A failed write is reported by the read that fails with it.
        if (error)
            return;
        _outbox.pop_front();
        ArmKeepAlive();
        Flush();
    }

    void ArmKeepAlive() {
        if (_request.KeepAlive.empty())
            return;
        // Setting a new expiry cancels the wait before it, whose handler then sees an error and
        // sends nothing. As each finished write comes through here, the keep-alive goes out only
        // after a full period without one, and its own write arms the next.
        _keepAlive.expires_after(Milliseconds(_request.KeepAliveSeconds));
        _keepAlive.async_wait([self = this->shared_from_this()](ErrorCode error) {
            if (!error && self->_open && !self->_closing && !self->_finished) {
                self->_outbox.push_back(self->_request.KeepAlive);
                self->Flush();
            }
        });
    }

    void Shut() {
        if (_finished || _closing)
            return;
        // Makes `Finish` report an empty error, so that an end asked for from this side is not
        // told as a failure.
        _closing = true;
        _keepAlive.cancel();
        if (!_open) {
            // The attempt under way ends at once, and its handler reports the close.
            _resolver.cancel();
            beast::get_lowest_layer(_socket).cancel();
            return;
        }
        // What was sent before the close goes out first.
        _outbox.clear();
        Flush();
    }

    void CloseOpenSocket() {
        // Never reset, which keeps `Flush` from writing after the close frame or closing a second
        // time.
        _writing = true;
        _socket.async_close(websocket::close_code::normal, [self = this->shared_from_this()](ErrorCode) {
            // The read under way then ends, and reports it; a server that never answers runs into the timeout.
        });
    }

    // The first call decides what is reported. Handlers that end later because the socket was
    // closed may call this again, without effect.
    void Finish(std::string error) {
        if (_finished)
            return;
        _finished = true;
        // A pending wait holds the session and keeps `run` from returning, so the thread would
        // outlive the connection by up to a keep-alive period.
        _keepAlive.cancel();
        _resolver.cancel();
        ErrorCode ignored;
        beast::get_lowest_layer(_socket).socket().close(ignored);
        // The member is emptied before the call, so the session lets go of the listener as soon as
        // it has heard the end.
        if (const std::shared_ptr<IHubSocketListener> listener = std::exchange(_listener, nullptr))
            listener->Closed(_closing ? std::string() : std::move(error));
    }

    asio::io_context _context{1};
    Strand _strand = asio::make_strand(_context);
    Layer _layer;
    Tcp::resolver _resolver{_strand};
    // Made by the layer on the strand, so `_strand` and `_layer` must stay declared above it:
    // members are initialized in the order of their declaration.
    typename Layer::Stream _socket = _layer.Make(_strand);
    asio::steady_timer _keepAlive{_strand};
    beast::flat_buffer _buffer;
    websocket::response_type _answer;
    HubSocketRequest _request;
    Target _target;
    std::shared_ptr<IHubSocketListener> _listener;
    std::string _failure;
    std::deque<std::string> _outbox;
    // Set when the handshake succeeds and not cleared at the end, which is why `_finished` is
    // checked beside it.
    bool _open = false;
    bool _writing = false;
    bool _closing = false;
    bool _finished = false;
};

/// What the game holds of a connection: letting go of it closes the connection.
template <HubLayer Layer>
class Handle final : public IHubSocket {
public:
    explicit Handle(std::shared_ptr<Session<Layer>> session) : _session(std::move(session)) {}
    // Only asks for the close and doesn't wait. The thread keeps the session until it has ended,
    // so the listener may still be called after the handle is gone.
    ~Handle() override { _session->Close(); }

    void Send(std::string text) override { _session->Send(std::move(text)); }
    void Close() override { _session->Close(); }

private:
    std::shared_ptr<Session<Layer>> _session;
};

// A `failure` doesn't surface here: the caller still gets a handle, and the listener hears the
// reason through `Closed` on the session's thread, as with a failed connection.
template <HubLayer Layer>
std::unique_ptr<IHubSocket> Open(Layer layer, HubSocketRequest request, std::shared_ptr<IHubSocketListener> listener,
                                 std::string failure = {}) {
    auto session =
        std::make_shared<Session<Layer>>(std::move(layer), std::move(request), std::move(listener), std::move(failure));
    // Must follow `make_shared`, because `shared_from_this` throws when no shared pointer owns the
    // session yet.
    session->Start();
    return std::make_unique<Handle<Layer>>(std::move(session));
}

} // namespace hubsocket
