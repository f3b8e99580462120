/*
 * Turns manifest rows into bundle addresses, using the folders that the loading profile holds for
 * a loader and platform, and reports failed loads. Address lookup goes from profile to settings to
 * folder, and ends without an address if the profile or the settings are absent.
 */
#include "assets/core/TralvoBaseLoader.h"

#include "assets/game/AssetLoadingProfile.h"
#include "assets/game/AssetManifests.h"
#include "data/Library.h"
#include "engine/base/Log.h"
#include "engine/system/Resources.h"
#include "net/requests/Api.h"
#include "net/telemetry/EventQueue.h"
#include "platform/analytics/ICrashReporting.h"

std::optional<ResourceBundleAddress> GameBundleCache::AddressOf(const ManifestAddress& row, std::string_view loaderName,
                                                                std::optional<AssetKind> type) const {
    const auto profile = _library->Get<AssetLoadingProfile>();
    return profile ? AddressOf(row, loaderName, type, *profile) : std::nullopt;
}

std::optional<ResourceBundleAddress> GameBundleCache::AddressOf(const ManifestAddress& row, std::string_view loaderName,
                                                                std::optional<AssetKind> type,
                                                                const AssetLoadingProfile& profile) const {
    const auto* settings = profile.GetLoadingSettings(loaderName, AssetLoadingTools::GetPlatform());
    if (!settings)
        return std::nullopt;
    // ForceWeb sends even rows marked local to the web folder.
    const bool isLocal = row.IsLocal && !profile.ForceWeb;
    ResourceBundleAddress address = AddressIn(isLocal ? settings->Url.Local : settings->Url.Web, isLocal, row);
    // AddressIn leaves the type unset, so a caller that uses it directly gets an address for the
    // bundle itself.
    address.Type = type;
    return address;
}

ResourceBundleAddress GameBundleCache::AddressIn(const std::string& folder, bool isLocal,
                                                 const ManifestAddress& row) const {
    // No separator is put between folder and name, so the folder must bring its own slash. With
    // folder "maps/" and name "a", a local path ends in "/streaming/maps/a" and a remote one is
    // the content host plus "/maps/a". A remote folder containing "://" is used as it stands.
    std::string url = folder + row.Uri.Value();
    if (isLocal)
        url = _resources->Folder() + "/streaming/" + url;
    else if (folder.find("://") == std::string::npos)
        url = Api::Hosts().Content + "/" + url;
    return {.Url = std::move(url),
            .Uri = row.Uri.Value(),
            .IsLocal = isLocal,
            .Crc = row.Crc,
            .Hash = row.Hash.Value(),
            .DoNotUnloadBundle = true};
}

const BundleAsset* GameBundleCache::OnlyAsset(const IAsyncResourceResponse& response) {
    const auto* assets = response.As<std::vector<BundleAsset>>();
    // The pointer leads into the response's own resource, so it must not outlive that.
    return assets && assets->size() == 1 ? &assets->front() : nullptr;
}

void GameBundleCache::FillErrorResponse(const IAsyncResourceResponse& response, ListenerEntryGroup& entry) {
    // Nothing below touches the entry, so its handling rests on this call.
    BundleCache::FillErrorResponse(response, entry);
    const std::string message =
        Format("URI: {} CODE: {} ERROR: {}", response.Url, response.ResponseCode, response.Error.ToString());
    _crashReporting->Log("RESOURCE_ERROR! " + message);
    _eventQueue->Enqueue("resource-load-error", message);
    Log::Error("resource-load-error: {}", message);
}
