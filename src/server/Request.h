#pragma once

#include "engine/json/Json.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct Request {
    std::string Method;
    /// From the first slash on, as it was sent.
    std::string Path;
    HeaderList Headers;
    std::string Body;
    /// Who sent it, as the listener saw them (`Callers`: an address, an IPv6 /64, or what a trusted proxy names); empty
    /// for a request that no network carried. Each is one caller to the caps and paces.
    std::string Address;

    /// Empty when it is missing. The name's letter case does not count.
    std::string Header(std::string_view name) const;
    /// Refuses the request unless its body is a JSON object.
    Json BodyObject() const;
};

struct Answer {
    int Status = 200;
    HeaderList Headers;
    std::string Body;

    static Answer Of(const Json& body, int status = 200);
    static Answer File(std::string content);
    /// The envelope of most endpoints: {"Success": true, "Message": "", "Result": ...}.
    static Answer Success(Json result);
    static Answer Failure(int status, std::string_view message);
};

/// Thrown by a handler to answer with an error status. Whatever the handler has changed is undone.
class Refusal : public std::runtime_error {
public:
    Refusal(int status, const std::string& message) : runtime_error(message), Status(status) {}

    int Status;
};

} // namespace server
