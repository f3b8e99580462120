#pragma once

#include "net/requests/Api.h"
#include "net/requests/ServerRequest.h"

class WebRequestBuilder;

/// The one road to the game's hosts. The outcome arrives in a later frame, and a failed request is sent again.
///
///     _server->Send(Api::TeamsSearch, UploadAndDownloadObjectRequest<TeamList>(query)
///                                         .OnRequestCompleted(this, &TeamSearch::Show)
///                                         .OnRequestError(this, &TeamSearch::ShowFailure));
class IServer {
public:
    virtual ~IServer() = default;

    virtual void Send(const RequestAddress& address, AnyServerRequest request, bool logTelemetry = true) = 0;
    /// Sends only the headers that the builder has, at once, and only once.
    virtual void Send(const WebRequestBuilder& builder, bool logTelemetry = true) = 0;
};
