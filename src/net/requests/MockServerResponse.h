#pragma once

#include "engine/json/JsonMapper.h"
#include "engine/net/Http.h"

/// An answer that is made up on the device. The request maps it as it would a real one.
struct MockServerResponse {
    static constexpr float DefaultDelay = 1.5f;

    float Delay = DefaultDelay;
    HttpResponse Response;
    bool Log = false;

    static MockServerResponse Const(std::string body, float delay = DefaultDelay) {
        return {.Delay = delay, .Response = {.Status = 200, .Body = std::move(body)}};
    }
    static MockServerResponse UploadSuccess() { return Const(""); }
    /// Of a record or a list.
    template <class T>
    static MockServerResponse Serialize(const T& response, float delay = DefaultDelay) {
        return Const(ToJson(response).ToText(), delay);
    }
};
