/*
 * Reads headers and JSON bodies for handlers and builds their answers; Success and Failure share
 * one envelope and go out through Of.
 */
#include "server/Request.h"

#include "engine/base/Strings.h"

namespace server {

std::string Request::Header(std::string_view name) const {
    // A header sent twice yields its first value.
    for (const auto& [key, value] : Headers) {
        if (Strings::EqualIgnoringCase(key, name))
            return value;
    }
    return {};
}

Json Request::BodyObject() const {
    std::optional<Json> body = Json::TryParse(Body);
    // Text that does not parse and valid JSON such as [1] end in the same 400.
    if (!body || !body->IsObject())
        throw Refusal(400, "The body must be a JSON object");
    return std::move(*body);
}

Answer Answer::Of(const Json& body, int status) {
    return {status, {{"Content-Type", "application/json"}}, body.ToText()};
}

Answer Answer::File(std::string content) {
    return {200, {{"Content-Type", "application/octet-stream"}}, std::move(content)};
}

Answer Answer::Success(Json result) {
    return Of(Json::Object({{"Success", true}, {"Message", ""}, {"Result", std::move(result)}}));
}

Answer Answer::Failure(int status, std::string_view message) {
    // The envelope has no Result here, and the status goes only into the answer's status, not its
    // body.
    return Of(Json::Object({{"Success", false}, {"Message", message}}), status);
}

} // namespace server
