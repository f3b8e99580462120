#pragma once

#include "core/collections/StringHash.h"
#include "engine/di/Service.h"

class UniversalAssetCache;

/// Keeps a model's customization bundles loaded until the model's own bundle goes, and then drops them at once.
class ConnectedAssetsReferencer : public Owner, public IInitializable {
public:
    void Initialize() override;

private:
    void OnAssetLoaded(const StringHash& uri);
    void OnAssetUnloaded(const StringHash& uri);

    Inject<UniversalAssetCache> _assetCache;
};
