#include "server/HttpListener.h"

#include "server/GameServer.h"
#include "server/HubSocket.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>

#include <thread>

namespace server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using ErrorCode = boost::system::error_code;
using Tcp = asio::ip::tcp;

constexpr std::chrono::seconds SilenceLimit(30);
constexpr std::chrono::milliseconds AcceptRetryDelay(100);
constexpr std::chrono::seconds ClockStep(1);

Request ToRequest(http::request<http::string_body> message) {
    Request request{std::string(message.method_string()), std::string(message.target()), {}, std::move(message.body())};
    for (const auto& field : message)
        request.Headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    return request;
}

/// One client. It lives for as long as an operation of its own is pending.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Tcp::socket socket, GameServer& server) : _stream(std::move(socket)), _server(server) {}

    void Read() {
        _parser.emplace();
        _parser->body_limit(GameServer::MaxBodyBytes);
        _stream.expires_after(SilenceLimit);
        http::async_read(_stream, _buffer, *_parser,
                         [self = shared_from_this()](ErrorCode error, size_t) { self->OnRead(error); });
    }

private:
    void OnRead(ErrorCode error) {
        if (!error) {
            if (AsksForHub(_parser->get()))
                return ServeHub(std::move(_stream), _parser->release(), _server);
            const bool keepAlive = _parser->keep_alive();
            Write(_server.Handle(ToRequest(_parser->release())), keepAlive);
        } else if (error == http::error::body_limit) {
            Write(_server.Reject(413, "The body is too large"), false);
        } else if (error == http::error::header_limit) {
            Write(_server.Reject(431, "The headers are too large"), false);
        } else if (error != http::error::end_of_stream && _stream.socket().is_open()) {
            Write(_server.Reject(400, "Malformed request"), false);
        }
    }

    void Write(Answer answer, bool keepAlive) {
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

    void OnWritten(ErrorCode error) {
        if (error)
            return;
        if (_response.keep_alive())
            return Read();
        _stream.socket().shutdown(Tcp::socket::shutdown_send, error);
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
    GameServer& _server;
    boost::beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    http::response<http::string_body> _response;
};

} // namespace

struct HttpListener::State {
    State(GameServer& server, const Tcp::endpoint& endpoint)
        : Server(server), Acceptor(Context, endpoint), Port(Acceptor.local_endpoint().port()) {}

    void Accept() {
        Acceptor.async_accept([this](ErrorCode error, Tcp::socket socket) {
            if (error) {
                // Most likely out of descriptors, which trying again at once would not cure.
                Retry.expires_after(AcceptRetryDelay);
                Retry.async_wait([this](ErrorCode) { Accept(); });
                return;
            }
            std::make_shared<Connection>(std::move(socket), Server)->Read();
            Accept();
        });
    }

    /// The server's clock takes its steps here too, so that the other players act while nobody asks anything.
    void Step() {
        Clock.expires_after(ClockStep);
        Clock.async_wait([this](ErrorCode error) {
            if (error)
                return;
            Server.Advance();
            Step();
        });
    }

    GameServer& Server;
    asio::io_context Context{1};
    Tcp::acceptor Acceptor;
    asio::steady_timer Retry{Context};
    asio::steady_timer Clock{Context};
    const uint16_t Port;
    std::thread Thread;
};

HttpListener::HttpListener(GameServer& server, const std::string& address, uint16_t port)
    : _state(std::make_unique<State>(server, Tcp::endpoint(asio::ip::make_address(address), port))) {
    _state->Accept();
    _state->Step();
    _state->Thread = std::thread([this] { _state->Context.run(); });
}

HttpListener::~HttpListener() {
    _state->Context.stop();
    _state->Thread.join();
}

uint16_t HttpListener::Port() const {
    return _state->Port;
}

} // namespace server
