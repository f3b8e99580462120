#pragma once

#include "core/pools/IResourceProvider.h"
#include "core/pools/KilnObjectPool.h"

class DefaultResourceProvider final : public IResourceProvider {
public:
    /// `parent` should lie in a scene that is never unloaded.
    DefaultResourceProvider(Templates& templates, SceneObject& parent);
    ~DefaultResourceProvider() override;

    SceneObject& PoolRoot() const { return *_poolRoot; }

    PooledKilnObjectPtr Get(const std::string& path) override;
    void Return(PooledKilnObjectPtr& handle) override;
    void Clear(std::string_view prefix) override;
    void ClearAll() override { _pools.clear(); }

private:
    Templates& _templates;
    Ref<SceneObject> _poolRoot;
    std::map<std::string, KilnObjectPool> _pools;
};
