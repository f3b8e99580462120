/*
 * Builds an HTTP request step by step, next to the `AnyServerRequest` whose handlers are to hear
 * its answer.
 */
#include "net/requests/WebRequestBuilder.h"

#include "net/requests/Api.h"
#include "net/requests/PlayerIdentity.h"
#include "platform/device/PUID.h"

WebRequestBuilder::WebRequestBuilder(RequestAddress address, AnyServerRequest request)
    : WebRequestBuilder(address.AsWebUrl(ServerUrl::Value()), std::string(address.Method())) {
    // Moved only now, since the delegated constructor reads the address for its URL and method.
    _address = std::move(address);
    AddRequest(std::move(request));
}

// Until `AddRequest` is called, the body is empty and the result is the answer's status.
WebRequestBuilder::WebRequestBuilder(std::string url, std::string method)
    : _webRequest{.Method = std::move(method), .Url = std::move(url)}, _request(UploadTextRequest("")) {}

WebRequestBuilder& WebRequestBuilder::AddRequest(AnyServerRequest request) {
    _request = std::move(request);
    // The body is replaced, but headers added earlier are not cleared.
    _webRequest.Body = _request.Body;
    for (const auto& [key, value] : _request.Headers)
        AddHeader(key, value);
    return *this;
}

WebRequestBuilder& WebRequestBuilder::AddHeader(std::string key, std::string value) {
    _webRequest.Headers.Set(std::move(key), std::move(value));
    return *this;
}

WebRequestBuilder& WebRequestBuilder::AddPlayerHeaders(const PUID& device, std::string applicationVersion) {
    return AddHeader("X-Spinner-MpId", device.DeviceUniqueIdentifier())
        .AddHeader("X-Spinner-MpId-2", device.GetPUID())
        .AddHeader("X-Spinner-DataVersion", PlayerIdentity::DataVersion)
        .AddHeader("X-Spinner-Version", std::move(applicationVersion));
}
