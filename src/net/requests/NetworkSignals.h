#pragma once

#include "net/requests/RequestAddress.h"

#include <any>
#include <cstdint>

/// The outcome of one attempt at a request, after its own handler has heard it.
struct ServerResponseSignal {
    RequestAddress Address;
    bool Success = false;
    /// The request's result; after a failure, the `HttpResponse`.
    std::any Response;
    int64_t ErrorCode = 0;
    std::string Error;
};

/// Comes after every second network check, whether or not anything changed.
struct NetworkStateUpdatedSignal {
    bool NetworkAvailable = false;
    bool NetworkWasAvailablePreviously = false;
};
