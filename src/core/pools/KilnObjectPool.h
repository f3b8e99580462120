#pragma once

#include "core/pools/PooledKilnObject.h"
#include "engine/scene/Templates.h"

/// The parked objects of one template. They hang under an inactive root, which goes with the pool.
class KilnObjectPool {
public:
    /// Parks at most `size` - 1 objects. The root and new objects are made under `parent`.
    KilnObjectPool(Templates& templates, SceneObject& parent, std::string path, size_t size);
    ~KilnObjectPool();
    KilnObjectPool(const KilnObjectPool&) = delete;

    const std::string& ResourcePath() const { return _resourcePath; }

    /// A reused object is still under the inactive root: the caller gives it its parent.
    PooledKilnObjectPtr Allocate();
    /// A full pool leaves the object where it is.
    void Free(const PooledKilnObjectPtr& handle);
    /// Destroys the parked objects.
    void Clear();

private:
    PooledKilnObjectPtr CreateInstance();

    Templates& _templates;
    std::string _resourcePath;
    Template _resource;
    Ref<SceneObject> _root;
    std::vector<PooledKilnObjectPtr> _items;
};
