#pragma once

#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Header fields in the order in which they were first set. Names compare without regard to case.
class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Field> fields);

    /// Leaves out a field whose name or value holds a control character, which could forge further fields.
    void Set(std::string name, std::string value);
    std::optional<std::string> Find(std::string_view name) const;

    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

private:
    std::vector<Field> _fields;
};

struct HttpRequest {
    std::string Method = "GET";
    std::string Url;
    HttpHeaders Headers;
    std::string Body;
    /// After this long in all, the request fails.
    double TimeLimitSeconds = 30;
    /// A longer answer fails the request.
    size_t MaxAnswerBytes = 16 << 20;
};

struct HttpResponse {
    /// 0 when no whole answer arrived.
    int Status = 0;
    HttpHeaders Headers;
    std::string Body;
    /// Why no answer arrived.
    std::string TransportError;

    static HttpResponse Failure(std::string reason) { return {.TransportError = std::move(reason)}; }

    /// An answer arrived, and its status is below 400.
    bool Succeeded() const { return Status > 0 && Status < 400; }
    /// What went wrong, for a log line; empty after a success.
    std::string Error() const;
};

/// The file of certificate authorities that the game trusts for https:// beside the system's, named as OpenSSL's own
/// tools name it, by `SSL_CERT_FILE`: empty when none is named. Its HTTP requests and its hub both read it.
inline std::string CertificateAuthorityFile() {
    const char* file = std::getenv("SSL_CERT_FILE");
    return file ? file : "";
}
