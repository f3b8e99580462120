#include "core/pools/DefaultResourceProvider.h"

#include "core/extensions/KilnObjctExtensions.h"
#include "engine/base/Log.h"

DefaultResourceProvider::DefaultResourceProvider(Templates& templates, SceneObject& parent)
    : _templates(templates), _poolRoot(parent.CreateChild("#POOL#")) {}

DefaultResourceProvider::~DefaultResourceProvider() {
    KilnObjctExtensions::Destroy(_poolRoot);
}

PooledKilnObjectPtr DefaultResourceProvider::Get(const std::string& path) {
    constexpr size_t PoolSize = 512;
    return _pools.try_emplace(path, _templates, *_poolRoot, path, PoolSize).first->second.Allocate();
}

void DefaultResourceProvider::Return(PooledKilnObjectPtr& handle) {
    if (!handle)
        Log::Info("Trying to return NULL elemenet to resource pool");
    else if (const auto pool = _pools.find(handle->Path()); pool != _pools.end())
        pool->second.Free(std::exchange(handle, nullptr));
}

void DefaultResourceProvider::Clear(std::string_view prefix) {
    for (auto& [path, pool] : _pools) {
        if (path.starts_with(prefix))
            pool.Clear();
    }
}
