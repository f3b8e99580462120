/*
 * Opens each hub connection through the shared session code, with a plain stream here or a TLS
 * stream from a library loaded at run time. The address decides which, and a library that cannot
 * be loaded becomes an error message for the session, not an exception.
 */
#include "engine/net/WebSocketTransport.h"

#include "engine/net/HubSocketSession.h"
#include "engine/net/SecureHubSocket.h"

#include <filesystem>
#include <mutex>

#include <dlfcn.h>

namespace {

using namespace hubsocket;

// The layer that hubsocket::Open is given for an unencrypted stream. There is no handshake, so
// Secure calls `then` at once with no error.
struct Plain {
    using Stream = websocket::stream<beast::tcp_stream>;

    Stream Make(Strand& strand) { return Stream(strand); }
    void Secure(Stream&, const Target&, const std::function<void(ErrorCode)>& then) { then({}); }
    std::string Explain(Stream&, ErrorCode error) { return error.message(); }
};

/// The TLS library (`SecureHubSocket.h`), loaded by the first connection that needs it: it brings OpenSSL, which a
/// game that plays only against its own server on this machine never needs. Beside the program, as the build puts it.
struct SecureLibrary {
    SecureHubSocket::OpenFunction Open = nullptr;
    // Says why `Open` is null; empty when it is set.
    std::string Failure;

    static const SecureLibrary& Load() {
        // Looked up once, even with several threads asking. A failure is kept too, so later secure
        // connections get the same reason without another try.
        static const SecureLibrary library = Find();
        return library;
    }

private:
    static SecureLibrary Find() {
        std::error_code error;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
        const std::string path = (program.parent_path() / SecureHubSocket::LibraryName).string();
        // RTLD_NOW makes a missing symbol fail here, where it can be reported, and not at a later
        // call. The handle is never closed, so the function stays valid.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* reason = dlerror();
            return {.Failure = reason ? reason : path + " was not found"};
        }
        const auto open = reinterpret_cast<SecureHubSocket::OpenFunction>(dlsym(handle, SecureHubSocket::OpenName));
        if (!open)
            return {.Failure = path + " lacks " + SecureHubSocket::OpenName};
        return {.Open = open};
    }
};

} // namespace

std::unique_ptr<IHubSocket> WebSocketTransport::Open(HubSocketRequest request,
                                                     std::shared_ptr<IHubSocketListener> listener) {
    if (!TargetOf(request.Url).Secure)
        return hubsocket::Open(Plain(), std::move(request), std::move(listener));
    const SecureLibrary& secure = SecureLibrary::Load();
    if (!secure.Open)
        return hubsocket::Open(Plain(), std::move(request), std::move(listener),
                               Format("The secure hub cannot be opened: {}", secure.Failure));
    // The library releases the socket as a bare pointer, and ownership is taken up again here.
    return std::unique_ptr<IHubSocket>(secure.Open(std::move(request), std::move(listener)));
}
