/*
 * Builds and reads the hub protocol's records as text, holding no state of its own. The builders
 * for calls, completions, pings and closes start from `Message`, which sets the type, and end in
 * `Framed`, which adds the separator that `TakeRecords` later splits on. The handshake records
 * carry no type, so they go to `Framed` directly.
 */
#include "engine/net/HubProtocol.h"

namespace HubProtocol {
namespace {

// Builds a changed copy by walking arrays and objects recursively; other values come back as they
// are. Only a key's first letter changes, so "ChatId" becomes "chatId" when lowering, and raising
// turns it back.
Json Rekeyed(const Json& value, bool lower) {
    if (value.IsArray()) {
        Json items = Json::Array();
        for (const Json& item : value.Items())
            items.Add(Rekeyed(item, lower));
        return items;
    }
    if (!value.IsObject())
        return value;
    Json object = Json::Object();
    for (const JsonMember& member : value.Members()) {
        std::string key = member.Key;
        // Only ASCII letters are shifted; an empty key, or one that begins with a digit or an
        // underscore, stays as it is.
        if (!key.empty() && key[0] >= (lower ? 'A' : 'a') && key[0] <= (lower ? 'Z' : 'z'))
            key[0] = static_cast<char>(key[0] + (lower ? 'a' - 'A' : 'A' - 'a'));
        object.Set(key, Rekeyed(member.Value, lower));
    }
    return object;
}

Json Message(MessageType type) {
    return Json::Object({{"type", static_cast<int>(type)}});
}

} // namespace

// With "A", a separator, "B", a separator and "C" in the buffer, this gives "A" and "B" and leaves
// "C" to be completed by later data. Two separators in a row give an empty record.
std::vector<std::string> TakeRecords(std::string& buffer) {
    std::vector<std::string> records;
    size_t start = 0;
    for (size_t end; (end = buffer.find(RecordSeparator, start)) != std::string::npos; start = end + 1)
        records.emplace_back(buffer, start, end - start);
    buffer.erase(0, start);
    return records;
}

std::string Framed(const Json& message) {
    std::string text = message.ToText();
    text += RecordSeparator;
    return text;
}

std::string HandshakeRequest() {
    return Framed(Json::Object({{"protocol", Name}, {"version", Version}}));
}

std::optional<std::string> HandshakeError(const Json& request) {
    if (!request.IsObject())
        return "The handshake is no JSON object";
    if (request["protocol"].TryString() != Name)
        return "Requested protocol '" + request["protocol"].TryString() + "' is not available";
    if (request["version"].AsInt() != Version)
        return "The protocol's version is not supported";
    return std::nullopt;
}

// An accepted handshake is an object without an "error" key, so an empty text can't be used to
// refuse one.
std::string HandshakeResponse(std::string_view error) {
    return Framed(error.empty() ? Json::Object() : Json::Object({{"error", error}}));
}

std::string Invocation(std::string_view target, const Json& argument, std::string_view invocationId) {
    Json message = Message(MessageType::Invocation);
    if (!invocationId.empty())
        message.Set("invocationId", invocationId);
    message.Set("target", target);
    // The protocol carries a list of arguments, so the single one is wrapped in an array.
    message.Set("arguments", Json::Array({argument}));
    return Framed(message);
}

std::string Completion(std::string_view invocationId, const Json& result) {
    Json message = Message(MessageType::Completion);
    message.Set("invocationId", invocationId);
    message.Set("result", result);
    return Framed(message);
}

std::string CompletionError(std::string_view invocationId, std::string_view error) {
    Json message = Message(MessageType::Completion);
    message.Set("invocationId", invocationId);
    message.Set("error", error);
    return Framed(message);
}

std::string Ping() {
    return Framed(Message(MessageType::Ping));
}

std::string Close(std::string_view error) {
    Json message = Message(MessageType::Close);
    if (!error.empty())
        message.Set("error", error);
    return Framed(message);
}

// Zero and negative numbers give nothing, but a number above the last named type is cast as it
// stands, so a caller must expect values outside the enum.
std::optional<MessageType> TypeOf(const Json& message) {
    const Json& type = message["type"];
    if (!type.IsInt() || type.TryInt() < 1)
        return std::nullopt;
    return static_cast<MessageType>(type.TryInt());
}

Json WireKeys(const Json& record) {
    return Rekeyed(record, true);
}

Json CodeKeys(const Json& record) {
    return Rekeyed(record, false);
}

} // namespace HubProtocol
