#pragma once

#include "core/collections/StringHash.h"
#include "core/text/Regex.h"
#include "engine/di/Service.h"

#include <memory>
#include <vector>

class UniversalAssetCache;

/// Keeps a model's customization bundles loaded until the model's own bundle goes, and then drops them at once.
class ConnectedAssetsReferencer : public Owner, public IInitializable {
public:
    /// Tells main bundles from the bundles that depend on them.
    class ReferenceDefinition {
    public:
        virtual ~ReferenceDefinition() = default;
        virtual bool IsMainAsset(const StringHash& uri) const = 0;
        virtual bool IsDependency(const StringHash& uri) const = 0;
        virtual bool IsDependency(const StringHash& main, const StringHash& uri) const = 0;
    };

    /// A location's model and the materials that dress it. Chapter and location are compared as they are written,
    /// so "093" and "93" are two locations.
    class ModelMaterialReferer final : public ReferenceDefinition {
    public:
        bool IsMainAsset(const StringHash& uri) const override;
        bool IsDependency(const StringHash& uri) const override;
        bool IsDependency(const StringHash& main, const StringHash& uri) const override;

    private:
        Regex _mainMatcher{R"(alt_model_(\d+)_(\d+)$)"};
        Regex _subMatcher{R"(alt_mat_(\d+)_(\d+)_(.+)_(\d+)$)"};
    };

    ConnectedAssetsReferencer();
    void Initialize() override;

private:
    void OnAssetLoaded(const StringHash& uri);
    void OnAssetUnloaded(const StringHash& uri);

    Inject<UniversalAssetCache> _assetCache;
    std::vector<std::unique_ptr<ReferenceDefinition>> _referrers;
};
