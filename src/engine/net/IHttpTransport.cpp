/*
 * Starts the request on the transport and polls its transfer once a frame until a response comes,
 * passing the progress to `onProgress` after each poll without one.
 */
#include "engine/net/IHttpTransport.h"

#include "engine/async/Wait.h"

Async<HttpResponse> SendHttp(const Owner*, IHttpTransport& transport, HttpRequest request,
                             std::function<void(float)> onProgress) {
    const std::unique_ptr<IHttpTransfer> transfer = transport.Start(std::move(request));
    while (true) {
        co_await NextFrame();
        if (std::optional<HttpResponse> response = transfer->Poll())
            co_return std::move(*response);
        if (onProgress)
            onProgress(transfer->Progress());
    }
}
