#pragma once

#include "engine/assets/Bundle.h"
#include "engine/di/Inject.h"
#include "engine/scene/Templates.h"

#include <map>
#include <memory>
#include <set>

class Animations;
class Sprites;

/// Gets templates out of bundles, with the bundle's sprites and clips within their reach.
class BundleTemplates {
public:
    /// The template of that name, or the bundle's first; null if there is none. `bundleName` is the manifest's.
    /// Keep the bundle open for as long as the template is instantiated.
    Template Load(const std::string& bundleName, const BundlePtr& bundle, std::string_view name = {});

private:
    Inject<Animations> _animations;
    Inject<Sprites> _sprites;
    Inject<Templates> _templates;
    /// Clips are small, and stay when their bundle is closed.
    std::set<std::string> _bundlesWithKnownClips;
    /// A template is parsed once for as long as its bundle stays open; a location is shown again and again.
    struct Parsed {
        std::weak_ptr<const Bundle> From;
        std::string BundleName;
        Template Source;
    };
    std::map<const BundleAsset*, Parsed> _parsed;
};
