#pragma once

#include "assets/core/RequestContracts.h"
#include "engine/assets/BundleFile.h"
#include "engine/di/Service.h"

class Resources;
class Sprites;
class Templates;

struct KilnResourceAddress {
    /// The path among the resources.
    std::string Url;
    /// A short name, for debugging.
    std::string Uri;
    /// `Sprite` gives a `SpritePtr` and `Template` a `Template`. Without a type the resource is the file, as a string.
    std::optional<AssetKind> Type;
    /// Gives a `std::vector<SpritePtr>` of all sprites at the path. Only the synchronous load honours it.
    bool LoadAll = false;

    bool operator==(const KilnResourceAddress&) const = default;
};

using ResourcesRequestSource = RequestSource<KilnResourceAddress>;
using KilnResourcesRequest = ResourceRequest<KilnResourceAddress>;

/// Loads what ships among the resources. It keeps nothing: the caches do.
class KilnResourceLoader : public ITickable {
public:
    /// A finished request, of which nobody is told.
    KilnResourcesRequest Load(const KilnResourceAddress& address);
    /// The source is told in the next frame.
    void LoadAsync(const ResourcesRequestSource& source);
    void Tick() override;

private:
    void Fill(KilnResourcesRequest& request, bool loadAll);
    std::any Read(const KilnResourceAddress& address, bool loadAll);

    Inject<Resources> _resources;
    Inject<Sprites> _sprites;
    Inject<Templates> _templates;
    std::vector<KilnResourcesRequest> _requests;
    TickableSleep _sleep;
};
