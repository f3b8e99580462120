#pragma once

#include "engine/net/IHubTransport.h"

/// The hub over TLS lives in a library of its own beside the program, which links OpenSSL and is loaded only by the
/// first https:// or wss:// hub (`WebSocketTransport`). The certificate is checked as the HTTP requests' is: against
/// the system's authorities and those of `CertificateAuthorityFile()`, and for the host that the address names.
struct SecureHubSocket {
    static constexpr const char* LibraryName = "libpairtile-tls.so";
    static constexpr const char* OpenName = "PairtileOpenSecureHubSocket";
    /// Never blocks, as `IHubTransport::Open`; the caller owns what it returns.
    using OpenFunction = IHubSocket* (*)(HubSocketRequest request, std::shared_ptr<IHubSocketListener> listener);
};
