/*
 * Finds a template asset in an open bundle, makes the bundle's sprites and clips known, and then
 * parses the template or hands back the copy parsed earlier.
 */
#include "engine/assets/BundleTemplates.h"

#include "engine/animation/Animations.h"
#include "engine/assets/Sprites.h"
#include "engine/base/Format.h"

Template BundleTemplates::Load(const std::string& bundleName, const BundlePtr& bundle, std::string_view name) {
    const BundleAsset* source =
        name.empty() ? bundle->First(AssetKind::Template) : bundle->Find(AssetKind::Template, name);
    if (!source)
        return nullptr;

    const auto fileOf = [&](const BundleAsset& asset) { return Format("bundle {}: {}.xml", bundleName, asset.Name); };
    _sprites->Mount(bundleName, bundle);
    if (_bundlesWithKnownClips.insert(bundleName).second)
        for (const BundleAsset& clips : bundle->All(AssetKind::Clips))
            _animations->Add(Markup::Parse(clips.Text, fileOf(clips)));

    std::erase_if(_parsed, [](const auto& entry) { return entry.second.From.expired(); });
    const auto known = _parsed.find(source);
    // The key is an address, which another bundle may come to use once this one has closed, so a
    // hit counts only for the same living bundle under the same name.
    if (known != _parsed.end() && known->second.From.lock() == bundle && known->second.BundleName == bundleName)
        return known->second.Source;
    Template parsed = _templates->Parse(source->Text, fileOf(*source));
    _parsed[source] = {bundle, bundleName, parsed};
    return parsed;
}
