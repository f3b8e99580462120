#pragma once

#include "engine/async/Async.h"
#include "net/requests/MockServerResponse.h"
#include "net/requests/ServerRequest.h"

#include <map>

struct InterceptData {
    std::string Key;
    Json Data;
};

/// Lets development tools answer a request on the device, or change an answer before its handler sees it.
class RequestModifier final : public Owner {
public:
    void Mock(const RequestAddress& address, MockServerResponse response) {
        _mockResponses[address] = std::move(response);
    }
    bool IsMocked(const RequestAddress& address) const { return _mockResponses.contains(address); }
    Async<> MockSend(RequestAddress address, AnyServerRequest request);

    bool IsIntercepted(const RequestAddress& address) const;
    /// Rewrites the body of an answer from an intercepted address. Throws if it has to, and that is no JSON object.
    void Intercept(HttpResponse& answer) const;

    /// Members that are set in every answer to a profile load, in this order.
    std::vector<InterceptData> InterceptDatas;

private:
    std::map<RequestAddress, MockServerResponse> _mockResponses;
};
