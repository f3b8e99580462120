#include "server/HubSocket.h"

#include "engine/base/Format.h"
#include "engine/net/HubProtocol.h"
#include "server/GameServer.h"
#include "server/Players.h"
#include "server/Secrets.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <deque>
#include <optional>

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using ErrorCode = beast::error_code;
using Upgrade = http::request<http::string_body>;
using SteadyClock = std::chrono::steady_clock;

/// How long a connection that the hub ends may take to hear the rest of its outbox and the close.
constexpr std::chrono::seconds CloseGrace(5);

/// What a read asks for at first. The game's messages take a few hundred bytes: a read of the whole limit held that
/// much for each connection as long as it stayed open.
constexpr size_t ReadBytes = 4 * 1024;

Request ToHubRequest(const Upgrade& upgrade, const std::string& caller) {
    Request request{std::string(upgrade.method_string()), std::string(upgrade.target()), {}, {}, caller};
    for (const auto& field : upgrade)
        request.Headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    return request;
}

/// Devices that have no connection left and may send a whole burst again are forgotten, once there are many.
void ForgetIdleDevices(HubRoom& room, SteadyClock::time_point now) {
    if (room.Devices.size() <= 2 * room.Limits.Connections)
        return;
    const auto refill = std::chrono::duration<double>(room.Limits.MessageBurst / room.Limits.MessagesPerSecond);
    std::erase_if(room.Devices,
                  [&](const auto& entry) { return entry.second.Open == 0 && now - entry.second.Counted >= refill; });
}

/// The caller that the caps count a connection against: its address, its IPv6 /64, or what a trusted proxy names.
std::string CallerOf(const beast::tcp_stream& stream, const Upgrade& upgrade, const Callers& callers) {
    ErrorCode error;
    const asio::ip::address address = stream.socket().remote_endpoint(error).address();
    std::vector<std::string_view> forwarded;
    for (const auto& field : upgrade)
        if (beast::iequals(field.name_string(), Callers::ForwardedHeader))
            forwarded.push_back(field.value());
    return error ? std::string() : callers.Of(address.to_string(), forwarded);
}

/// Ends the newest connection of the caller that holds the most, if `caller` holds fewer. False if none may go.
bool MakeRoom(HubRoom& room, const std::string& caller) {
    const auto found = room.ByCaller.find(caller);
    const size_t own = found == room.ByCaller.end() ? 0 : found->second.size();
    const auto most =
        std::ranges::max_element(room.ByCaller, {}, [](const auto& entry) { return entry.second.size(); });
    if (most == room.ByCaller.end() || most->second.size() <= own)
        return false;
    // Ending it takes it off the list.
    const std::function<void()> end = most->second.back();
    end();
    return true;
}

/// One hub connection over a WebSocket, on the room's thread: its pending operations and its turns with the server
/// keep it, and the hub holds it weakly. Its messages reach the server one at a time, each in a turn of its own, as
/// fast as its device's rate allows, and only while its outbox keeps up.
class HubSession final : public HubPeer, public std::enable_shared_from_this<HubSession> {
public:
    HubSession(beast::tcp_stream stream, HubRoom& room) : _socket(std::move(stream)), _room(room) {}

    void Begin(Upgrade upgrade) {
        _upgrade = std::move(upgrade);
        const HubLimits& limits = _room.Limits;
        const auto now = SteadyClock::now();
        ForgetIdleDevices(_room, now);
        const auto [place, isNew] =
            _room.Devices.try_emplace(Secrets::Fingerprint(std::string(_upgrade[Players::SecretHeader])));
        if (isNew)
            place->second = {.Allowance = limits.MessageBurst, .Counted = now};
        if (place->second.Open >= limits.ConnectionsPerDevice)
            return Refuse(Answer::Failure(
                429, Format("This device has {} hub connections open already", limits.ConnectionsPerDevice)));
        _caller = CallerOf(_socket.next_layer(), _upgrade, _room.Callers);
        if (const auto found = _room.ByCaller.find(_caller); !Callers::IsLoopback(_caller) &&
                                                             found != _room.ByCaller.end() &&
                                                             found->second.size() >= limits.ConnectionsPerAddress)
            return Refuse(Answer::Failure(
                429, Format("This address has {} hub connections open already", limits.ConnectionsPerAddress)));
        if (_room.Open >= limits.Connections && !MakeRoom(_room, _caller))
            return Refuse(Answer::Failure(503, "The hub takes no more connections now"));
        std::list<std::function<void()>>& held = _room.ByCaller[_caller];
        _held = held.insert(held.end(), [weak = weak_from_this()] {
            if (const auto self = weak.lock())
                self->Ended();
        });
        _device = &place->second;
        ++_device->Open;
        ++_room.Open;

        _room.Turn([self = shared_from_this()]() mutable {
            std::optional<Answer> refusal =
                self->_room.Server.OpenHub(ToHubRequest(self->_upgrade, self->_caller), self);
            const auto executor = self->_socket.get_executor();
            asio::post(executor, [self = std::move(self), refusal = std::move(refusal)]() mutable {
                if (refusal) {
                    self->Leave();
                    return self->Refuse(std::move(*refusal));
                }
                self->Accept();
            });
        });
    }

    /// The first message is the answer to the handshake.
    void Send(std::string message) override {
        asio::post(_socket.get_executor(), [weak = weak_from_this(), message = std::move(message)]() mutable {
            const auto self = weak.lock();
            if (!self || self->_closing || self->_ended)
                return;
            if (!std::exchange(self->_shaken, true))
                self->_deadline.cancel();
            self->_outboxBytes += message.size();
            self->_outbox.push_back(std::move(message));
            // Beyond the one being written: a reader that has stopped is never caught up with.
            if (self->_outbox.size() > 1 && self->_outboxBytes > self->_room.Limits.OutboxBytes)
                return self->Ended();
            self->Flush();
        });
    }

    void Close() override {
        asio::post(_socket.get_executor(), [weak = weak_from_this()] {
            const auto self = weak.lock();
            if (!self || self->_closing || self->_ended)
                return;
            self->_closing = true;
            self->_deadline.expires_after(CloseGrace);
            self->_deadline.async_wait([weak = self->weak_from_this()](ErrorCode error) {
                if (const auto self = weak.lock(); self && !error)
                    self->Ended();
            });
            self->Flush();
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

    void Accept() {
        const HubLimits& limits = _room.Limits;
        _socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        // Hub messages are limited each, and a WebSocket message may carry any number of them.
        _socket.read_message_max(0);
        _deadline.expires_after(limits.Handshake);
        _deadline.async_wait([weak = weak_from_this()](ErrorCode error) {
            if (const auto self = weak.lock(); self && !error && !self->_shaken)
                self->Ended();
        });
        _socket.async_accept(_upgrade, [self = shared_from_this()](ErrorCode error) {
            if (error)
                return self->Ended();
            self->_open = true;
            self->Pace();
            self->Flush();
        });
    }

    /// Reads what arrives, whatever WebSocket messages and frames carry it, up to the most that the beginning of a
    /// message in the inbox may still grow by: the inbox never holds more than one message's limit.
    void ReadNext() {
        _reading = true;
        const size_t had = _inbox.size();
        // As much again as the inbox holds, so that a long message takes few reads.
        _inbox.resize(std::min(_room.Limits.MessageBytes, had + std::max(had, ReadBytes)));
        _socket.async_read_some(asio::buffer(_inbox.data() + had, _inbox.size() - had),
                                [self = shared_from_this(), had](ErrorCode error, size_t bytes) {
                                    self->_reading = false;
                                    self->_inbox.resize(had + bytes);
                                    if (error)
                                        return self->Ended();
                                    self->Pace();
                                });
    }

    /// Hands the next whole message to the server, or reads more, when the rate and the outbox allow.
    void Pace() {
        if (!_open || _ended || _closing || _reading || _busy || _outboxBytes > _room.Limits.OutboxBytes / 2)
            return;
        const size_t end = _inbox.find(HubProtocol::RecordSeparator);
        if (end == std::string::npos) {
            // A message, with its separator, takes the limit at most.
            if (_inbox.size() >= _room.Limits.MessageBytes)
                return Ended();
            return ReadNext();
        }

        const HubLimits& limits = _room.Limits;
        const auto now = SteadyClock::now();
        _device->Allowance =
            std::min(limits.MessageBurst,
                     _device->Allowance +
                         limits.MessagesPerSecond * std::chrono::duration<double>(now - _device->Counted).count());
        _device->Counted = now;
        if (_device->Allowance < 1) {
            const auto wait = std::chrono::duration<double>((1 - _device->Allowance) / limits.MessagesPerSecond);
            _pace.expires_after(std::chrono::duration_cast<SteadyClock::duration>(wait));
            // Nothing else may be pending meanwhile, so the wait keeps it.
            _pace.async_wait([self = shared_from_this()](ErrorCode error) {
                if (!error)
                    self->Pace();
            });
            return;
        }
        _device->Allowance -= 1;
        _busy = true;
        std::string message = _inbox.substr(0, end + 1);
        _inbox.erase(0, end + 1);
        // The room that a long message took goes with it.
        if (_inbox.capacity() > 2 * ReadBytes && _inbox.size() <= ReadBytes)
            _inbox.shrink_to_fit();
        _room.Turn([self = shared_from_this(), message = std::move(message)]() mutable {
            self->_room.Server.HubReceived(*self, message);
            const auto executor = self->_socket.get_executor();
            asio::post(executor, [self = std::move(self)] {
                self->_busy = false;
                self->Pace();
            });
        });
    }

    void Flush() {
        if (!_open || _writing || _ended)
            return;
        if (_outbox.empty()) {
            if (_closing) {
                _writing = true;
                _socket.async_close(websocket::close_code::normal,
                                    [self = shared_from_this()](ErrorCode) { self->Ended(); });
            }
            return;
        }
        _writing = true;
        _socket.async_write(asio::buffer(_outbox.front()), [self = shared_from_this()](ErrorCode error, size_t) {
            self->_writing = false;
            // A write that fails ends the connection: while its outbox holds it back no read waits to notice.
            if (error)
                return self->Ended();
            self->_outboxBytes -= self->_outbox.front().size();
            self->_outbox.pop_front();
            self->ArmPing();
            self->Flush();
            self->Pace();
        });
    }

    /// Before the handshake's answer, nothing is said.
    void ArmPing() {
        if (!_shaken)
            return;
        _ping.expires_after(_room.Limits.KeepAlive);
        _ping.async_wait([weak = weak_from_this()](ErrorCode error) {
            if (const auto self = weak.lock(); self && !error && !self->_closing && !self->_ended) {
                self->_outboxBytes += HubProtocol::Ping().size();
                self->_outbox.push_back(HubProtocol::Ping());
                self->Flush();
            }
        });
    }

    /// Ends the connection at once, whatever it was doing, and gives its descriptor back.
    void Ended() {
        if (std::exchange(_ended, true))
            return;
        ErrorCode ignored;
        beast::get_lowest_layer(_socket).socket().close(ignored);
        _ping.cancel();
        _deadline.cancel();
        _pace.cancel();
        _outbox.clear();
        _outboxBytes = 0;
        Leave();
        // After any message of its own that the server has yet to take. It ends on its own thread.
        _room.Turn([self = shared_from_this()]() mutable {
            self->_room.Server.HubClosed(*self);
            const auto executor = self->_socket.get_executor();
            asio::post(executor, [self = std::move(self)] {});
        });
    }

    /// Gives up its place in the room.
    void Leave() {
        if (_device == nullptr)
            return;
        --std::exchange(_device, nullptr)->Open;
        --_room.Open;
        const auto held = _room.ByCaller.find(_caller);
        held->second.erase(_held);
        if (held->second.empty())
            _room.ByCaller.erase(held);
    }

    websocket::stream<beast::tcp_stream> _socket;
    HubRoom& _room;
    HubRoom::Device* _device = nullptr;
    std::string _caller;
    /// Its place among its caller's connections, while `_device` is set.
    std::list<std::function<void()>>::iterator _held;
    Upgrade _upgrade;
    /// What has arrived and the server has yet to take: whole messages, and the beginning of one.
    std::string _inbox;
    asio::steady_timer _ping{_socket.get_executor()};
    /// For the handshake, then for the close.
    asio::steady_timer _deadline{_socket.get_executor()};
    asio::steady_timer _pace{_socket.get_executor()};
    std::deque<std::string> _outbox;
    size_t _outboxBytes = 0;
    bool _open = false;
    bool _shaken = false;
    bool _reading = false;
    bool _busy = false;
    bool _writing = false;
    bool _closing = false;
    bool _ended = false;
};

} // namespace

bool AsksForHub(const Upgrade& request) {
    const std::string_view target = request.target();
    return websocket::is_upgrade(request) && target.substr(0, target.find('?')) == Hub::Path;
}

void ServeHub(beast::tcp_stream stream, Upgrade upgrade, HubRoom& room) {
    stream.expires_never();
    std::make_shared<HubSession>(std::move(stream), room)->Begin(std::move(upgrade));
}

} // namespace server
