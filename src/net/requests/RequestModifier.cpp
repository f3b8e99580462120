/*
 * Answers requests from a table of made-up responses and adds members to real profile answers. A
 * mocked response still passes through the request's own `MapResponse`.
 */
#include "net/requests/RequestModifier.h"

#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "net/requests/Api.h"

REGISTER_SERVICE(RequestModifier);

Async<> RequestModifier::MockSend(RequestAddress address, AnyServerRequest request) {
    if (!IsMocked(address)) {
        // The wait keeps the failure from reaching the handler at once, before the sender has
        // moved on.
        co_await Delay(1);
        request.ErrorHandler({address, request.ResultType, 404, address.ToString() + " was not mocked!"});
        co_return;
    }
    // A copy, because `Mock` may replace the entry during the delay below.
    const MockServerResponse mock = _mockResponses.at(address);
    if (mock.Log)
        Log::Info("Faking request: {} with delay: {}", address.ToString(), mock.Delay);
    co_await Delay(mock.Delay);
    request.CompletedHandler(request.MapResponse(mock.Response));
}

bool RequestModifier::IsIntercepted(const RequestAddress& address) const {
    // The comparison covers the method as well as the URL.
    return address == Api::PlayerProfileUrl && !InterceptDatas.empty();
}

void RequestModifier::Intercept(HttpResponse& answer) const {
    Json profile = Json::Parse(answer.Body);
    for (const auto& [key, data] : InterceptDatas)
        profile.Set(key, data);
    answer.Body = profile.ToText();
}
