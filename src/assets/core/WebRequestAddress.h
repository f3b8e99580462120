#pragma once

#include "assets/core/RequestContracts.h"

/// The file in which a download is kept.
struct CacheAddress {
    std::string Path;

    bool IsValid() const { return !Path.empty(); }
};

/// The resource is the bytes, as a `std::string`.
struct WebRequestAddress {
    std::string Url;
    /// A short name, for debugging.
    std::string Uri;
    /// Name the file by `Sha1::Sha1Sum` of the address, never by outside text itself.
    CacheAddress Cache;
};

using WebRequestSource = RequestSource<WebRequestAddress>;
