#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A hub client of raw bytes on the loopback, which does what the game's own never would: it may stop halfway
/// through a message, or stop reading.
class RawHubClient {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    /// Connects and asks for the hub's WebSocket. A receive buffer of some bytes keeps what the kernel holds for a
    /// reader that stops small. It connects from 127.0.0.1, or from another address of the loopback.
    RawHubClient(uint16_t port, const Headers& headers, int receiveBuffer = 0, const char* from = nullptr);
    ~RawHubClient();
    RawHubClient(const RawHubClient&) = delete;
    RawHubClient& operator=(const RawHubClient&) = delete;

    /// Of the answer to the upgrade: 101 once it is a WebSocket, 0 if none came.
    int Status() const { return _status; }
    /// One whole text message, in one frame.
    bool Send(std::string_view text);
    /// The head of a frame of a text message that announces so many bytes, which `SendBytes` may then bring. A
    /// message in parts has a first frame, and the last is final.
    bool SendHead(uint64_t length, bool final = true, bool first = true);
    bool SendBytes(std::string_view bytes);
    /// The raw frames that arrive within so long; less once the server has ended the connection.
    std::string Read(double seconds);
    /// Whether the server has ended the connection, as far as the reads have seen.
    bool Ended() const { return _ended; }
    /// Whether the server has ended it, without reading what it sent before.
    bool EndedUnread() const;
    int Socket() const { return _socket; }

private:
    int _socket = -1;
    int _status = 0;
    bool _ended = false;
    std::string _early;
};

/// Attackers of the realtime hub beside a player who reads their profile, each doing what the hub once let them:
/// one floods the team's chat, one device opens a crowd of connections, some send messages that they never finish,
/// and a team mate of the flood stops reading.
namespace HubAttack {

struct Scale {
    size_t Crowd = 500;
    size_t Unfinished = 20;
    size_t UnfinishedBytes = 15 * 1024 * 1024;
    double Seconds = 20;
};

struct Figures {
    /// The player's profile reads, alone and then under attack.
    double QuietP99Milliseconds = 0;
    double P99Milliseconds = 0;
    size_t Reads = 0;
    size_t FailedReads = 0;
    /// What the process's resident memory grew by at most, in megabytes.
    double MemoryMegabytes = 0;
    /// The flood's lines that the hub answered, in so many seconds, and in a minute.
    size_t FloodLines = 0;
    double FloodSeconds = 0;
    double FloodLinesPerMinute = 0;
    /// The crowd's connections that were let in.
    size_t CrowdTaken = 0;
    /// Those of the unfinished messages that the server ended.
    size_t UnfinishedEnded = 0;
    bool StoppedReaderEnded = false;
};

/// Each player's device secret, by user id; the device's id is the user id with "-device".
using Secrets = std::map<std::string, std::string>;

/// Seats the attackers and the player in the database of a server; that server may be running.
Secrets Prepare(const std::string& databaseFile, const Scale& scale);
/// Attacks the server on that port, which holds the players of `Prepare`.
Figures Run(uint16_t port, const Secrets& secrets, const Scale& scale);
/// The headers with which that player opens the hub.
RawHubClient::Headers IdentityOf(const Secrets& secrets, const std::string& user);

} // namespace HubAttack
