/*
 * Resolves an offer's theme to its background in steps: the theme gives a number, the number finds
 * a manifest row, the row gives the bundle's address, and the sprite is picked from the loaded
 * bundle by name.
 */
#include "commerce/offers/art/SpecialOfferBgLoader.h"

#include "assets/game/AnonymousResourceLoader.h"
#include "data/Library.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/json/JsonMapper.h"

REGISTER_SERVICE(SpecialOfferBgLoader);
REGISTER_ASSET_TYPE_CACHE(AssetType::SpecialOfferBackground, SpecialOfferBgLoader);

void SpecialOfferAssetManifest::Map(JsonMapper& m) {
    m("NUMBER", Number);
    Address.Map(m);
}

std::optional<int> SpecialOfferBgLoader::GetNumber(const SpecialOfferBgAddress& key) {
    const std::string_view theme = key.Theme.Value();
    // The prefix has 14 characters, so "SpecialOfferBG7" gives 7. A theme of 14 characters or
    // fewer gives nothing, and the size test also keeps `substr` from throwing on a shorter one.
    return theme.size() > PrefixLength ? ParseInt(theme.substr(PrefixLength)) : std::nullopt;
}

std::optional<ResourceBundleAddress> SpecialOfferBgLoader::GetAddress(const SpecialOfferBgAddress& key) {
    const auto number = GetNumber(key);
    const auto row = number ? _library->Get<SpecialOfferAssetManifest, int>(*number) : nullptr;
    return row ? AddressOf(row->Address, "offers", AssetKind::Sprite) : std::nullopt;
}

std::optional<SpecialOfferBgAsset> SpecialOfferBgLoader::FillFromResponse(const IAsyncResourceResponse& response,
                                                                          const SpecialOfferBgAddress& key) {
    // Throws if the theme has no number; `GetAddress` gives no address for such a key.
    const int number = GetNumber(key).value();
    std::optional<SpecialOfferBgAsset> found;
    // For number 7 either "offer_bg_7" or "offer_7" fits, and the last match in the bundle wins.
    // The result stays empty if none fits.
    if (const auto* assets = response.As<std::vector<BundleAsset>>())
        for (const BundleAsset& asset : *assets)
            if (asset.Name == Format("offer_bg_{}", number) || asset.Name == Format("offer_{}", number))
                found = {key, asset.Picture};
    return found;
}
