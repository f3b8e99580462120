#include "tests/support/HubAttack.h"

#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "engine/net/HubProtocol.h"
#include "server/Database.h"
#include "tests/support/HubPlayers.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

int ConnectTo(uint16_t port, int receiveBuffer = 0, const char* from = nullptr) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer > 0)
        setsockopt(connection, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in source{AF_INET, 0, {}};
    if (from != nullptr && (inet_pton(AF_INET, from, &source.sin_addr) != 1 ||
                            bind(connection, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0)) {
        close(connection);
        return -1;
    }
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(connection);
        return -1;
    }
    return connection;
}

bool SendAll(int connection, std::string_view bytes) {
    for (ssize_t sent = 0; !bytes.empty(); bytes.remove_prefix(sent)) {
        if ((sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL)) <= 0)
            return false;
    }
    return true;
}

double Milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    const auto at = values.begin() + static_cast<ptrdiff_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    size_t size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The status of a profile read, or 0 if it had none.
int ReadProfile(uint16_t port, const std::string& secret) {
    const int connection = ConnectTo(port);
    if (connection < 0)
        return 0;
    const std::string request = Format("GET /api/profiles/ HTTP/1.1\r\nX-Spinner-MpId: reader-device\r\n"
                                       "X-Spinner-Secret: {}\r\nX-Spinner-RequestType: 1\r\nConnection: close\r\n\r\n",
                                       secret);
    std::string answer;
    if (SendAll(connection, request)) {
        char chunk[16 * 1024];
        for (ssize_t count = 0; (count = read(connection, chunk, sizeof chunk)) > 0;)
            answer.append(chunk, count);
    }
    close(connection);
    return answer.size() > 12 ? std::stoi(answer.substr(9, 3)) : 0;
}

/// Room for the attackers' ends of their connections, as well as the server's.
void MoreDescriptors() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::max(limit.rlim_cur, std::min<rlim_t>(limit.rlim_max, 4096));
    setrlimit(RLIMIT_NOFILE, &limit);
}

} // namespace

RawHubClient::RawHubClient(uint16_t port, const Headers& headers, int receiveBuffer, const char* from)
    : _socket(ConnectTo(port, receiveBuffer, from)) {
    if (_socket < 0)
        return;
    std::string request =
        "GET /ws/realtime HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n";
    for (const auto& [name, value] : headers)
        request += Format("{}: {}\r\n", name, value);
    if (!SendAll(_socket, request + "\r\n"))
        return;
    std::string answer;
    size_t end = std::string::npos;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while ((end = answer.find("\r\n\r\n")) == std::string::npos && Clock::now() < deadline) {
        pollfd ready{_socket, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0)
            continue;
        char chunk[4096];
        const ssize_t count = recv(_socket, chunk, sizeof chunk, 0);
        if (count <= 0)
            break;
        answer.append(chunk, count);
    }
    if (end == std::string::npos || answer.size() < 12)
        return;
    _status = std::stoi(answer.substr(9, 3));
    _early = answer.substr(end + 4);
}

RawHubClient::~RawHubClient() {
    if (_socket >= 0)
        close(_socket);
}

bool RawHubClient::Send(std::string_view text) {
    return SendHead(text.size()) && SendBytes(text);
}

bool RawHubClient::SendHead(uint64_t length, bool final, bool first) {
    // A client masks what it sends: with a key of zeros, the bytes stay as they are.
    std::string head(1, static_cast<char>((final ? 0x80 : 0) | (first ? 0x1 : 0x0)));
    if (length < 126) {
        head += static_cast<char>(0x80 | length);
    } else if (length <= 0xFFFF) {
        head += static_cast<char>(0x80 | 126);
        for (int shift = 8; shift >= 0; shift -= 8)
            head += static_cast<char>((length >> shift) & 0xFF);
    } else {
        head += static_cast<char>(0x80 | 127);
        for (int shift = 56; shift >= 0; shift -= 8)
            head += static_cast<char>((length >> shift) & 0xFF);
    }
    head.append(4, '\0');
    return SendBytes(head);
}

bool RawHubClient::SendBytes(std::string_view bytes) {
    return _socket >= 0 && SendAll(_socket, bytes);
}

std::string RawHubClient::Read(double seconds) {
    std::string arrived = std::exchange(_early, {});
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (!_ended && _socket >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        pollfd ready{_socket, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(left)) <= 0)
            continue;
        char chunk[64 * 1024];
        const ssize_t count = recv(_socket, chunk, sizeof chunk, 0);
        if (count <= 0)
            _ended = true;
        else
            arrived.append(chunk, count);
    }
    return arrived;
}

bool RawHubClient::EndedUnread() const {
    tcp_info info{};
    socklen_t size = sizeof info;
    return getsockopt(_socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 || info.tcpi_state != TCP_ESTABLISHED;
}

namespace HubAttack {

RawHubClient::Headers IdentityOf(const Secrets& secrets, const std::string& user) {
    return {{"X-Spinner-UserId", user}, {"X-Spinner-MpId-2", user + "-device"}, {"X-Spinner-Secret", secrets.at(user)}};
}

Secrets Prepare(const std::string& databaseFile, const Scale& scale) {
    server::Database store(databaseFile);
    Secrets secrets;
    const auto add = [&](const std::string& user, int64_t team) {
        secrets[user] = HubPlayers::Add(store, user, user + "-device", team);
    };
    add("flooder", 41);
    add("sleeper", 41);
    add("crowd", 0);
    add("reader", 0);
    for (size_t hoarder = 0; hoarder < scale.Unfinished; ++hoarder)
        add(Format("hoarder{}", hoarder), 0);
    return secrets;
}

Figures Run(uint16_t port, const Secrets& secrets, const Scale& scale) {
    MoreDescriptors();
    Figures figures;
    const std::string& reader = secrets.at("reader");
    std::vector<double> quiet;
    for (int read = 0; read < 100; ++read) {
        const auto began = Clock::now();
        ReadProfile(port, reader);
        quiet.push_back(Milliseconds(began));
    }
    figures.QuietP99Milliseconds = Percentile(quiet, 0.99);

    std::atomic<bool> done = false;
    const double baseline = ResidentMegabytes();
    std::atomic<double> peak = baseline;
    std::thread sampler([&] {
        while (!done) {
            peak = std::max(peak.load(), ResidentMegabytes());
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });

    // A team mate of the flood, who stops reading once in.
    RawHubClient sleeper(port, IdentityOf(secrets, "sleeper"), 4096);
    sleeper.Send(HubProtocol::HandshakeRequest());
    sleeper.Read(1);

    // The flood reads its answers, and counts them.
    RawHubClient flooder(port, IdentityOf(secrets, "flooder"));
    flooder.Send(HubProtocol::HandshakeRequest());
    flooder.Read(1);
    std::atomic<size_t> answered = 0;
    const auto floodBegan = Clock::now();
    std::thread flooding([&] {
        for (size_t line = 0; !done && line < 10'000'000; ++line) {
            const Json argument = Json::Object({{"message", Format("Line {} of the flood", line)}});
            if (!flooder.Send(HubProtocol::Invocation("SendChat", argument, Format("{}", line))))
                break;
        }
    });
    std::thread hearing([&] {
        constexpr std::string_view Answer = "\"invocationId\"";
        std::string tail;
        while (!done && !flooder.Ended()) {
            std::string arrived = tail + flooder.Read(0.05);
            for (size_t at = arrived.find(Answer); at != std::string::npos; at = arrived.find(Answer, at + 1))
                ++answered;
            tail = arrived.substr(arrived.size() - std::min(arrived.size(), Answer.size() - 1));
        }
    });

    // One device's crowd, each of whose connections shakes hands and stays.
    std::vector<std::unique_ptr<RawHubClient>> crowd;
    std::thread crowding([&] {
        for (size_t index = 0; !done && index < scale.Crowd; ++index) {
            auto client = std::make_unique<RawHubClient>(port, IdentityOf(secrets, "crowd"));
            if (client->Status() == 101) {
                client->Send(HubProtocol::HandshakeRequest());
                crowd.push_back(std::move(client));
            }
        }
    });

    // Messages announced at their full length, and sent but for their last byte.
    std::vector<std::unique_ptr<RawHubClient>> hoarders;
    for (size_t hoarder = 0; hoarder < scale.Unfinished; ++hoarder) {
        hoarders.push_back(std::make_unique<RawHubClient>(port, IdentityOf(secrets, Format("hoarder{}", hoarder))));
        hoarders.back()->Send(HubProtocol::HandshakeRequest());
    }
    std::vector<std::thread> hoarding;
    for (const auto& hoarder : hoarders) {
        hoarding.emplace_back([&, client = hoarder.get()] {
            const std::string chunk(64 * 1024, ' ');
            if (!client->SendHead(scale.UnfinishedBytes))
                return;
            for (size_t sent = 0; !done && sent + chunk.size() < scale.UnfinishedBytes; sent += chunk.size()) {
                if (!client->SendBytes(chunk))
                    return;
            }
        });
    }

    std::vector<double> attacked;
    const auto attackBegan = Clock::now();
    while (Milliseconds(attackBegan) < scale.Seconds * 1000) {
        const auto began = Clock::now();
        figures.FailedReads += ReadProfile(port, reader) != 200;
        attacked.push_back(Milliseconds(began));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    figures.FloodLines = answered;
    figures.FloodSeconds = Milliseconds(floodBegan) / 1000;
    figures.FloodLinesPerMinute = static_cast<double>(figures.FloodLines) * 60 / figures.FloodSeconds;
    figures.StoppedReaderEnded = sleeper.EndedUnread();
    for (const auto& hoarder : hoarders) {
        hoarder->Read(0.01);
        figures.UnfinishedEnded += hoarder->Ended() || hoarder->EndedUnread();
    }
    done = true;
    // The writers may wait on a server that reads no more.
    shutdown(flooder.Socket(), SHUT_RDWR);
    for (const auto& hoarder : hoarders)
        shutdown(hoarder->Socket(), SHUT_WR);
    flooding.join();
    hearing.join();
    crowding.join();
    for (std::thread& thread : hoarding)
        thread.join();
    sampler.join();

    figures.P99Milliseconds = Percentile(attacked, 0.99);
    figures.Reads = attacked.size();
    figures.MemoryMegabytes = peak - baseline;
    figures.CrowdTaken = crowd.size();
    return figures;
}

} // namespace HubAttack
