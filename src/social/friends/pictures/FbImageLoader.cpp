/*
 * Fetches players' pictures, cuts them round and keeps them as sprites in a cache. AddressOf turns
 * an id into a web address and a file name, and FillFromResponse turns the downloaded bytes into a
 * named sprite. Callers use GetOrRequest when they need something to draw immediately, or Request
 * when the listener alone should receive the picture. Ids that fail IsPictureId are never given an
 * address, and the default avatar stands in for them.
 */
#include "social/friends/pictures/FbImageLoader.h"

#include "assets/core/ResourceRefcountService.h"
#include "assets/core/Sha1.h"
#include "data/settings/GameSettingsSettings.h"
#include "engine/base/Format.h"
#include "engine/base/UrlCoding.h"
#include "engine/render/Texture.h"

#include "engine/system/PersistentFolder.h"
#include "net/requests/Api.h"
#include "platform/login/IFacebookLogin.h"
#include "shell/players/UserFrameView.h"
#include "social/friends/login/FacebookDataProvider.h"
#include <algorithm>
#include <cmath>

REGISTER_SERVICE(FbImageLoader, IUserPictures);
REGISTER_SWEPT_CACHE(FbImageLoader, 100);

namespace {

/// The decoder's stand-in for data that is no picture.
constexpr int PlaceholderSide = 8;
constexpr size_t MaxPictureIdLength = 64;

/// A picture id goes into a path, ahead of the token: letters, digits, '-', '_' and '.', and no more.
bool IsPictureId(std::string_view id) {
    // "." and ".." consist of allowed characters but would change the path, so they are refused by
    // name. For example "12_a.b" passes, while "12/a" fails at the slash.
    return !id.empty() && id.size() <= MaxPictureIdLength && id != "." && id != ".." &&
           id.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_.") ==
               std::string_view::npos;
}

/// Round, as every player's picture is drawn: what lies outside the circle becomes clear, with a soft edge.
Bitmap Rounded(Bitmap picture) {
    // The shorter side sets the circle: a 200 by 100 picture gets radius 50 around (100, 50), and
    // its left and right parts become clear.
    const float radius = std::min(picture.Width(), picture.Height()) / 2.f;
    const float cx = picture.Width() / 2.f, cy = picture.Height() / 2.f;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const float dx = x + .5f - cx, dy = y + .5f - cy;
            // Measured from the pixel's centre, hence the .5 added to x and y. The result falls
            // from 1 to 0 over one pixel: at radius 64 a distance of 63.5 gives 1, 64 gives 0.5
            // and 64.5 gives 0.
            const float inside = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + .5f, 0.f, 1.f);
            Pixel& pixel = picture.At(x, y);
            // Scales the alpha already there, so transparent parts of the source stay transparent.
            // The cast drops the fraction: 255 at 0.5 becomes 127.
            pixel.A = static_cast<uint8_t>(pixel.A * inside);
        }
    return picture;
}

bool IsUploaded(std::string_view userId) {
    // The length is tested first, so an empty or one-letter id is simply not uploaded. Either case
    // counts: "vv7", "VV7" and "vV7" all match.
    return userId.size() >= 2 && (userId[0] == 'v' || userId[0] == 'V') && (userId[1] == 'v' || userId[1] == 'V');
}

} // namespace

std::optional<WebRequestAddress> FbImageLoader::AddressOf(const FbImageAddress& address) const {
    if (!IsPictureId(address.FbID))
        return std::nullopt;
    const std::string id = UrlCoding::Encode(address.FbID);
    std::string url;
    if (IsUploaded(address.UserId)) {
        url = Format("{}/userpics/{}.jpg", Api::Hosts().Content, id);
    } else {
        // The player's own token is preferred; without a login, or with an empty token, the app's
        // identity is used, so pictures load for guests too.
        const auto token = _facebook->CurrentAccessToken();
        const std::string access = token && !token->TokenString.empty()
                                       ? token->TokenString
                                       : Format("{}{}|{}", FacebookDataProviderSettings::AppTokenPrefix,
                                                _settings->AppId, _settings->ClientToken);
        // Sizes other than Large ask for 128 pixels. As the size and the token are part of the
        // address, the file name hashed from it differs for each size and each token.
        url = Format("{}/graph/v9.0/{}/picture?type=square{}&access_token={}", Api::Hosts().Game, id,
                     address.Size == FbImageAddress::PictureSize::Large ? "&height=256&width=256"
                                                                        : "&height=128&width=128",
                     UrlCoding::Encode(access));
    }
    // The token is in the address, and so in its hash, never in a name that is shown or logged.
    return WebRequestAddress{url, address.FbID, {Format("{}/image-cache/{}.jpg", _folder->Path(), Sha1::Sha1Sum(url))}};
}

std::optional<FacebookImageAsset> FbImageLoader::FillFromResponse(const IAsyncResourceResponse& response,
                                                                  const FbImageCacheKey& key) {
    const std::string* bytes = response.As<std::string>();
    if (!bytes || bytes->empty())
        return std::nullopt;
    std::optional<Bitmap> picture = Bitmap::Decode(*bytes);
    // One side of exactly PlaceholderSide is enough to reject the picture, so a real picture 8
    // pixels wide or high is refused as well.
    if (!picture || picture->IsEmpty() || picture->Width() == PlaceholderSide || picture->Height() == PlaceholderSide)
        return std::nullopt;
    // The sprite carries the network id as its name; SelectAccountEntryView relies on that to tell
    // it from the default avatar.
    return FacebookImageAsset{key.Address,
                              Sprite::Whole(Texture::From(Rounded(std::move(*picture))), key.Address.FbID)};
}

FacebookImageAsset FbImageLoader::GetOrRequest(const FbImageAddress& address, Listener* listener) {
    // An empty id starts no request, so its listener hears nothing from here; the returned avatar
    // is the whole answer.
    if (!address.FbID.empty())
        if (const auto loaded = GetOrRequestAsync(FbImageCacheKey{address}, listener); loaded && loaded->Image)
            return *loaded;
    return {address, DefaultAvatar()};
}

void FbImageLoader::Request(const FbImageAddress& address, Listener* listener) {
    const FbImageCacheKey key{address};
    const bool delivered = !address.FbID.empty() && RequestAsync(key, QueuePriority::Medium, listener);
    // Only an id that can't be fetched is answered here, during the call itself and marked as a
    // success, so that a listener testing Success still takes the avatar. When a usable id isn't
    // delivered, no avatar is sent in its place.
    if (!delivered && listener && (address.FbID.empty() || !IsPictureId(address.FbID)))
        listener->OnRetrieved({address, DefaultAvatar()}, key, CacheResult::GetSuccess());
}

bool FbImageLoader::ShouldUnload(DateTime now) {
    // Exactly MaxUnused idle entries are still kept; unloading becomes due with one more.
    return GetAvailableToUnloadEntries(now).size() > MaxUnused;
}

SpritePtr FbImageLoader::DefaultAvatar() const {
    return UserPictures::DefaultPicture(*_gameSettings, 0);
}
