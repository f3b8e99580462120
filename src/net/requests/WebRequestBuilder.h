#pragma once

#include "net/requests/ServerRequest.h"

class PUID;

/// A request whose sender chooses every header, such as one for another account than the player's.
class WebRequestBuilder {
public:
    WebRequestBuilder(RequestAddress address, AnyServerRequest request);
    /// The URL is used as it stands, and the address stays empty.
    WebRequestBuilder(std::string url, std::string method);

    WebRequestBuilder& AddRequest(AnyServerRequest request);
    WebRequestBuilder& AddHeader(std::string key, std::string value);
    WebRequestBuilder& AddUserId(std::string userId) { return AddHeader("X-Spinner-UserId", std::move(userId)); }
    WebRequestBuilder& AddFbId(std::string fbId) { return AddHeader("X-Spinner-FbId", std::move(fbId)); }
    WebRequestBuilder& AddPlayerHeaders(const PUID& device, std::string applicationVersion);

    const HttpRequest& GetRequest() const { return _webRequest; }
    const AnyServerRequest& GetServerRequest() const { return _request; }
    const RequestAddress& GetAddress() const { return _address; }

private:
    HttpRequest _webRequest;
    AnyServerRequest _request;
    RequestAddress _address;
};
