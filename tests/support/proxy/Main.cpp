// A TLS-terminating reverse proxy on loopback, as an operator puts one in front of a shared pairtile-server
// (src/server/README.md, "Behind a proxy"), for the tests that play through one (tests/net/hub/SecureHubTest).
//
//     pairtile-tls-proxy --upstream http://127.0.0.1:8642 --certificate FILE
//
// It makes a key and a certificate for 127.0.0.1 alone (so not for "localhost") when it starts, writes the certificate
// to FILE for the clients to trust, and says "Listening on https://127.0.0.1:PORT". Each request goes to the upstream
// with the caller's address in X-Forwarded-For; a WebSocket upgrade that the upstream accepts is then carried
// both ways as it stands.

#include <boost/asio.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using asio::awaitable;
using asio::use_awaitable;
using Tcp = asio::ip::tcp;
using namespace asio::experimental::awaitable_operators;

// 64 << 20 is 67,108,864 bytes. It bounds a request and a response alike; a longer body makes the
// read in Serve throw, which ends that connection.
constexpr size_t LargestBody = 64 << 20;

// Being noreturn lets callers use a checked value straight after the check. std::exit destroys no
// locals of the calling functions.
[[noreturn]] void Quit(const std::string& why) {
    std::cerr << "pairtile-tls-proxy: " << why << std::endl;
    std::exit(2);
}

/// A self-signed certificate for loopback, which is its own authority.
void MakeCertificate(ssl::context& context, const std::string& file) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    if (!key || !certificate)
        Quit("no key was made");
    // The version field counts from zero, so 2 means X.509 v3, the version that may carry the
    // extensions added below.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Validity starts an hour back, so a client whose clock is a little behind still accepts it,
    // and ends a day from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_set_pubkey(certificate, key);
    // The name belongs to the certificate: adding to it changes the certificate, and it must not
    // be freed here.
    X509_NAME* subject = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Pairtile proxy"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate, subject);
    X509V3_CTX extensions;
    X509V3_set_ctx_nodb(&extensions);
    X509V3_set_ctx(&extensions, certificate, certificate, nullptr, nullptr, 0);
    // Clients match an IP address against the subject alternative names, not against CN. CA:TRUE
    // with keyCertSign lets the certificate vouch for itself, and digitalSignature lets the same
    // key sign the TLS handshake.
    for (const auto& [id, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                    {NID_basic_constraints, "critical,CA:TRUE"},
                                    {NID_key_usage, "critical,digitalSignature,keyCertSign"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &extensions, id, value);
        // X509_add_ext stores a copy, so the extension made here is still ours to free.
        if (!extension || !X509_add_ext(certificate, extension, -1))
            Quit("the certificate's extensions were refused");
        X509_EXTENSION_free(extension);
    }
    // The signature covers the fields and extensions, so signing has to come after the last of
    // them is set.
    if (!X509_sign(certificate, key, EVP_sha256()))
        Quit("the certificate could not be signed");
    FILE* out = std::fopen(file.c_str(), "w");
    // Buffered text may reach the disk only at fclose, so its result counts as part of the write.
    if (!out || !PEM_write_X509(out, certificate) || std::fclose(out) != 0)
        Quit("cannot write " + file);
    if (SSL_CTX_use_certificate(context.native_handle(), certificate) != 1 ||
        SSL_CTX_use_PrivateKey(context.native_handle(), key) != 1)
        Quit("the certificate does not fit its key");
    // The context holds its own references by now, so these calls give up just the ones made here.
    X509_free(certificate);
    EVP_PKEY_free(key);
}

// Copies bytes one way until a read or write throws. Swallowing the exception makes the end of a
// stream a normal return, which is what lets the || in Serve finish and cancel the other
// direction.
template <class From, class To>
awaitable<void> Pipe(From& from, To& to) {
    std::array<char, 16384> data;
    try {
        while (true) {
            const size_t read = co_await from.async_read_some(asio::buffer(data), use_awaitable);
            // The whole chunk is written before the next read reuses the buffer, so a slow
            // receiver also slows the sender.
            co_await asio::async_write(to, asio::buffer(data, read), use_awaitable);
        }
    } catch (const std::exception&) {
        // Either side's end ends both.
    }
}

// Runs one caller's connection over one upstream connection, a request at a time. The socket and
// endpoint are taken by value because the coroutine outlives the call in Listen; the context is a
// reference and must outlive the coroutine.
awaitable<void> Serve(Tcp::socket caller, ssl::context& context, Tcp::endpoint upstream) {
    // The address has to be read before the socket is moved into the TLS stream.
    const std::string address = caller.remote_endpoint().address().to_string();
    ssl::stream<Tcp::socket> secure(std::move(caller), context);
    Tcp::socket server(secure.get_executor());
    try {
        co_await secure.async_handshake(ssl::stream_base::server, use_awaitable);
        co_await server.async_connect(upstream, use_awaitable);
        // A read may take in bytes past the end of its message. The buffers therefore live outside
        // the loop, keeping those bytes for the next message or for the WebSocket.
        beast::flat_buffer fromCaller, fromServer;
        while (true) {
            http::request_parser<http::string_body> asked;
            asked.body_limit(LargestBody);
            co_await http::async_read(secure, fromCaller, asked, use_awaitable);
            http::request<http::string_body> request = asked.release();
            // What the caller said of itself is replaced, as the README's set-up does.
            request.set("X-Forwarded-For", address);
            request.set("X-Forwarded-Proto", "https");
            const bool upgrade = beast::websocket::is_upgrade(request);
            co_await http::async_write(server, request, use_awaitable);

            http::response_parser<http::string_body> answered;
            answered.body_limit(LargestBody);
            co_await http::async_read(server, fromServer, answered, use_awaitable);
            http::response<http::string_body> response = answered.release();
            const bool keepAlive = response.keep_alive();
            co_await http::async_write(secure, response, use_awaitable);
            if (upgrade && response.result() == http::status::switching_protocols) {
                // Frames that arrived together with the handshake messages already sit in these
                // buffers. They must go out before Pipe starts, or they would be lost, since Pipe
                // reads from the sockets alone.
                co_await asio::async_write(server, fromCaller.data(), use_awaitable);
                co_await asio::async_write(secure, fromServer.data(), use_awaitable);
                co_await (Pipe(secure, server) || Pipe(server, secure));
                break;
            }
            if (!keepAlive)
                break;
        }
    } catch (const std::exception&) {
        // A caller that leaves, or a server that closes.
    }
    // The overloads with an error code do not throw, even when the upstream socket was never
    // opened.
    beast::error_code ignored;
    server.close(ignored);
    secure.next_layer().close(ignored);
}

awaitable<void> Listen(Tcp::acceptor& acceptor, ssl::context& context, Tcp::endpoint upstream) {
    while (true) {
        Tcp::socket caller = co_await acceptor.async_accept(use_awaitable);
        // Each caller gets its own coroutine, so a slow handshake or a long WebSocket does not
        // hold up the next accept.
        asio::co_spawn(acceptor.get_executor(), Serve(std::move(caller), context, upstream), asio::detached);
    }
}

/// "http://127.0.0.1:8642" as an endpoint.
Tcp::endpoint EndpointOf(std::string url) {
    if (url.starts_with("http://"))
        url.erase(0, 7);
    url = url.substr(0, url.find('/'));
    const size_t colon = url.rfind(':');
    if (colon == std::string::npos)
        Quit("the upstream needs a port: " + url);
    return {asio::ip::make_address(url.substr(0, colon)),
            static_cast<unsigned short>(std::stoi(url.substr(colon + 1)))};
}

} // namespace

int main(int argc, char** argv) {
    std::string upstream, certificate;
    // Options are read as name and value pairs; a name that is not known is skipped along with its
    // value.
    for (int index = 1; index + 1 < argc; index += 2) {
        if (std::string_view(argv[index]) == "--upstream")
            upstream = argv[index + 1];
        else if (std::string_view(argv[index]) == "--certificate")
            certificate = argv[index + 1];
    }
    if (upstream.empty() || certificate.empty())
        Quit("usage: pairtile-tls-proxy --upstream http://HOST:PORT --certificate FILE");

    asio::io_context io;
    ssl::context context(ssl::context::tls_server);
    MakeCertificate(context, certificate);
    // Port 0 lets the system choose a free one. The acceptor listens from here on, so a client
    // that connects as soon as it reads the line below is queued, and the certificate file is
    // already written.
    Tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    std::cout << "Listening on https://127.0.0.1:" << acceptor.local_endpoint().port() << std::endl;
    asio::co_spawn(io, Listen(acceptor, context, EndpointOf(upstream)), asio::detached);
    io.run();
}
