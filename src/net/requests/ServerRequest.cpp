/*
 * Writes a warning to the log for a request that set no error handler.
 */
#include "net/requests/ServerRequest.h"

#include "engine/base/Log.h"

void RequestError::LogUnhandled() const {
    Log::Warning("Unhandled server request<{}> error ({}):\n message: {} address: {}", ResultType.Name(), Code, Message,
                 Address.ToString());
}
