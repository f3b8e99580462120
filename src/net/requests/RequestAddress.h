#pragma once

#include <compare>
#include <string>
#include <string_view>

/// An endpoint: a URL, absolute or relative to the web host, and an HTTP method.
class RequestAddress {
public:
    static constexpr std::string_view MethodGet = "GET";
    static constexpr std::string_view MethodPost = "POST";
    static constexpr std::string_view MethodPut = "PUT";

    RequestAddress() = default;

    static RequestAddress Get(std::string url) { return {MethodGet, std::move(url)}; }
    static RequestAddress Post(std::string url) { return {MethodPost, std::move(url)}; }
    static RequestAddress Put(std::string url) { return {MethodPut, std::move(url)}; }

    const std::string& Url() const { return _url; }
    std::string_view Method() const { return _method; }
    /// The URL to request, which always ends with a slash.
    std::string AsWebUrl(std::string_view serverUrl) const;
    /// Fit for logs and telemetry.
    std::string ToString() const;

    auto operator<=>(const RequestAddress&) const = default;

private:
    RequestAddress(std::string_view method, std::string url) : _url(std::move(url)), _method(method) {}

    std::string _url;
    std::string_view _method;
};
