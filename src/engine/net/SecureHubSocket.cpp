#include "engine/net/SecureHubSocket.h"

#include "engine/net/HubSocketSession.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>

// The library of the hub over TLS (see SecureHubSocket.h). It holds its own copy of what it needs of the engine, and
// shows the program nothing but its one function.

namespace {

using namespace hubsocket;
namespace ssl = asio::ssl;

/// The authorities that the HTTP requests trust too: the system's, and the file that the game is told of, read for
/// each connection as each request reads them. As the network library does, an authority of that file need not be
/// a root, and TLS is 1.2 at least.
std::shared_ptr<ssl::context> Context() {
    auto context = std::make_shared<ssl::context>(ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(context->native_handle(), TLS1_2_VERSION);
    X509_STORE_set_flags(SSL_CTX_get_cert_store(context->native_handle()), X509_V_FLAG_PARTIAL_CHAIN);
    context->set_verify_mode(ssl::verify_peer);
    context->set_default_verify_paths();
    if (const std::string file = CertificateAuthorityFile(); !file.empty()) {
        ErrorCode ignored;
        // A file that cannot be read trusts nothing more, and a server whose certificate it held is refused.
        context->load_verify_file(file, ignored);
    }
    return context;
}

struct Tls {
    using Stream = websocket::stream<ssl::stream<beast::tcp_stream>>;

    std::shared_ptr<ssl::context> Authorities = Context();

    Stream Make(Strand& strand) { return Stream(strand, *Authorities); }

    /// The host that the address names is the one the certificate must name, as a name or an address; a name is
    /// also told to the server, which may serve several.
    void Secure(Stream& stream, const Target& target, std::function<void(ErrorCode)> then) {
        ssl::stream<beast::tcp_stream>& tls = stream.next_layer();
        ErrorCode notAnAddress;
        asio::ip::make_address(target.Host, notAnAddress);
        if (notAnAddress && !SSL_set_tlsext_host_name(tls.native_handle(), target.Host.c_str()))
            return then(ErrorCode(static_cast<int>(ERR_get_error()), asio::error::get_ssl_category()));
        tls.set_verify_callback(ssl::host_name_verification(target.Host));
        tls.async_handshake(ssl::stream_base::client, std::move(then));
    }

    /// The certificate's fault, when it was the certificate.
    std::string Explain(Stream& stream, ErrorCode error) {
        const long verified = SSL_get_verify_result(stream.next_layer().native_handle());
        if (verified == X509_V_OK)
            return error.message();
        return Format("{}: {}", error.message(), X509_verify_cert_error_string(verified));
    }
};

} // namespace

extern "C" __attribute__((visibility("default"))) IHubSocket*
PairtileOpenSecureHubSocket(HubSocketRequest request, std::shared_ptr<IHubSocketListener> listener) {
    static_assert(std::is_same_v<decltype(&PairtileOpenSecureHubSocket), SecureHubSocket::OpenFunction>);
    return hubsocket::Open(Tls(), std::move(request), std::move(listener)).release();
}
