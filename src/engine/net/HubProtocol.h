#pragma once

#include "engine/json/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The realtime hub protocol in its JSON form, as both of its ends speak it. Each message is a JSON object that ends
/// with the record separator 0x1E; the first that each side sends is the handshake. Only text travels.
namespace HubProtocol {

constexpr char RecordSeparator = '\x1e';
constexpr std::string_view Name = "json";
constexpr int Version = 1;
/// Each side sends a ping after this long without sending anything else.
constexpr double KeepAliveSeconds = 15;
/// And gives up on a peer that has sent nothing for this long.
constexpr double TimeoutSeconds = 30;

enum class MessageType {
    Invocation = 1,
    StreamItem = 2,
    Completion = 3,
    StreamInvocation = 4,
    CancelInvocation = 5,
    Ping = 6,
    Close = 7,
};

/// Takes the whole records off the front of `buffer`, without their separators, and leaves a partial one there.
std::vector<std::string> TakeRecords(std::string& buffer);
/// A message with its separator.
std::string Framed(const Json& message);

std::string HandshakeRequest();
/// The server's answer to a handshake: none for a good one, else why it was refused.
std::optional<std::string> HandshakeError(const Json& request);
/// The handshake's answer, empty when it was accepted.
std::string HandshakeResponse(std::string_view error = {});

/// A call of `target` with one argument. Without an id, no completion is expected.
std::string Invocation(std::string_view target, const Json& argument, std::string_view invocationId = {});
std::string Completion(std::string_view invocationId, const Json& result);
std::string CompletionError(std::string_view invocationId, std::string_view error);
std::string Ping();
std::string Close(std::string_view error = {});

/// The message's type, or nothing for a record that is no message.
std::optional<MessageType> TypeOf(const Json& message);

/// The records' keys as they travel: each key's first letter is lowered, at every depth.
Json WireKeys(const Json& record);
/// The records' keys as the code names them: each key's first letter is raised, at every depth.
Json CodeKeys(const Json& record);

} // namespace HubProtocol
