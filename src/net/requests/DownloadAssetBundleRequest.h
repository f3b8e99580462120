/*
 * Downloads an asset bundle, handing the raw body of the answer to `BundleFile::Read`.
 */
#pragma once

#include "engine/assets/BundleFile.h"
#include "net/requests/ServerRequest.h"

struct DownloadAssetBundleRequest : ServerRequest<BundleFile> {
    DownloadAssetBundleRequest()
        : ServerRequest("", [](const HttpResponse& answer) { return BundleFile::Read(answer.Body); }) {}
};
