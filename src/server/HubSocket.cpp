#include "server/HubSocket.h"

#include "engine/net/HubProtocol.h"
#include "server/GameServer.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using ErrorCode = beast::error_code;
using Upgrade = http::request<http::string_body>;

Request ToHubRequest(const Upgrade& upgrade) {
    Request request{std::string(upgrade.method_string()), std::string(upgrade.target()), {}, {}};
    for (const auto& field : upgrade)
        request.Headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    return request;
}

/// One hub connection over a WebSocket. Its pending reads keep it, and the hub holds it weakly.
class HubSession final : public HubPeer, public std::enable_shared_from_this<HubSession> {
public:
    HubSession(beast::tcp_stream stream, GameServer& server) : _socket(std::move(stream)), _server(server) {}

    void Begin(Upgrade upgrade) {
        _upgrade = std::move(upgrade);
        if (std::optional<Answer> refusal = _server.OpenHub(ToHubRequest(_upgrade), shared_from_this()))
            return Refuse(std::move(*refusal));
        _socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        _socket.async_accept(_upgrade, [self = shared_from_this()](ErrorCode error) {
            if (error)
                return self->Ended();
            self->_open = true;
            self->ReadNext();
            self->Flush();
            self->ArmPing();
        });
    }

    void Send(std::string message) override {
        asio::post(_socket.get_executor(), [weak = weak_from_this(), message = std::move(message)]() mutable {
            if (const auto self = weak.lock(); self && !self->_closing) {
                self->_outbox.push_back(std::move(message));
                self->Flush();
            }
        });
    }

    void Close() override {
        asio::post(_socket.get_executor(), [weak = weak_from_this()] {
            if (const auto self = weak.lock(); self && !self->_closing) {
                self->_closing = true;
                self->Flush();
            }
        });
    }

private:
    void Refuse(Answer answer) {
        auto response = std::make_shared<http::response<http::string_body>>();
        response->result(answer.Status);
        for (const auto& [name, value] : answer.Headers)
            response->set(name, value);
        response->body() = std::move(answer.Body);
        response->keep_alive(false);
        response->prepare_payload();
        http::async_write(_socket.next_layer(), *response,
                          [self = shared_from_this(), response](ErrorCode error, size_t) {
                              self->_socket.next_layer().socket().shutdown(asio::ip::tcp::socket::shutdown_send, error);
                          });
    }

    void ReadNext() {
        _socket.async_read(_buffer, [self = shared_from_this()](ErrorCode error, size_t) {
            if (error)
                return self->Ended();
            self->_server.HubReceived(*self, beast::buffers_to_string(self->_buffer.data()));
            self->_buffer.consume(self->_buffer.size());
            self->ReadNext();
        });
    }

    void Flush() {
        if (!_open || _writing || _ended)
            return;
        if (_outbox.empty()) {
            if (_closing) {
                _writing = true;
                _socket.async_close(websocket::close_code::normal, [self = shared_from_this()](ErrorCode) {});
            }
            return;
        }
        _writing = true;
        _socket.async_write(asio::buffer(_outbox.front()), [self = shared_from_this()](ErrorCode error, size_t) {
            self->_writing = false;
            if (error)
                return;
            self->_outbox.pop_front();
            self->ArmPing();
            self->Flush();
        });
    }

    /// The official client gives up on a server that says nothing for 30 seconds.
    void ArmPing() {
        _ping.expires_after(std::chrono::seconds(static_cast<int>(HubProtocol::KeepAliveSeconds)));
        _ping.async_wait([weak = weak_from_this()](ErrorCode error) {
            if (const auto self = weak.lock(); self && !error && !self->_closing) {
                self->_outbox.push_back(HubProtocol::Ping());
                self->Flush();
            }
        });
    }

    void Ended() {
        if (std::exchange(_ended, true))
            return;
        _ping.cancel();
        _server.HubClosed(*this);
    }

    websocket::stream<beast::tcp_stream> _socket;
    GameServer& _server;
    Upgrade _upgrade;
    beast::flat_buffer _buffer;
    asio::steady_timer _ping{_socket.get_executor()};
    std::deque<std::string> _outbox;
    bool _open = false;
    bool _writing = false;
    bool _closing = false;
    bool _ended = false;
};

} // namespace

bool AsksForHub(const Upgrade& request) {
    const std::string_view target = request.target();
    return websocket::is_upgrade(request) && target.substr(0, target.find('?')) == Hub::Path;
}

void ServeHub(beast::tcp_stream stream, Upgrade upgrade, GameServer& server) {
    stream.expires_never();
    std::make_shared<HubSession>(std::move(stream), server)->Begin(std::move(upgrade));
}

} // namespace server
