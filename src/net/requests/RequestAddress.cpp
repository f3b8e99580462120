/*
 * Turns an endpoint into the URL to request and into a redacted text. An absolute URL ignores
 * `serverUrl`.
 */
#include "net/requests/RequestAddress.h"

#include "engine/base/Format.h"
#include "net/requests/Api.h"

std::string RequestAddress::AsWebUrl(std::string_view serverUrl) const {
    std::string url = _url;
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        if (serverUrl.ends_with('/'))
            serverUrl.remove_suffix(1);
        // Exactly one slash joins the parts: "host/" with "teams" or "/teams" gives "host/teams",
        // and the return adds the final one.
        url = Format("{}{}{}", serverUrl, url.starts_with('/') ? "" : "/", url);
    }
    return url.ends_with('/') ? url : url + '/';
}

std::string RequestAddress::ToString() const {
    return Format("[Url: {} Method: {}]", Api::Redact(_url), _method);
}
