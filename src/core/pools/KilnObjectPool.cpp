#include "core/pools/KilnObjectPool.h"

#include "core/extensions/KilnObjctExtensions.h"
#include "engine/base/Log.h"

KilnObjectPool::KilnObjectPool(Templates& templates, SceneObject& parent, std::string path, size_t size)
    : _templates(templates),
      _resourcePath(std::move(path)),
      _root(parent.CreateChild(_resourcePath)),
      _items(size - 1) {
    _root->SetActive(false);
}

KilnObjectPool::~KilnObjectPool() {
    Clear();
    KilnObjctExtensions::Destroy(_root);
}

PooledKilnObjectPtr KilnObjectPool::Allocate() {
    for (PooledKilnObjectPtr& slot : _items) {
        if (auto handle = std::exchange(slot, nullptr)) {
            handle->_inPool = false;
            if (handle->Ready())
                handle->Object()->SetActive(true);
            return handle;
        }
    }
    return CreateInstance();
}

void KilnObjectPool::Free(const PooledKilnObjectPtr& handle) {
    const auto slot = std::find(_items.begin(), _items.end(), nullptr);
    // Parked twice, one object would reach two takers.
    if (handle->InPool() || slot == _items.end())
        return;
    *slot = handle;
    handle->_inPool = true;
    if (handle->Ready() && _root)
        handle->Object()->SetParent(*_root, false);
}

void KilnObjectPool::Clear() {
    for (PooledKilnObjectPtr& slot : _items)
        KilnObjctExtensions::Destroy(PooledKilnObjectExtensions::AsProp(std::exchange(slot, nullptr)));
}

PooledKilnObjectPtr KilnObjectPool::CreateInstance() {
    if (!_resource)
        _resource = _templates.TryLoad(_resourcePath);
    if (!_resource)
        Log::Error("Unable to load a resource by path {}", _resourcePath);
    SceneObject* object = _resource ? &Templates::Instantiate(_resource, *_root->Parent()) : nullptr;
    return std::make_shared<PooledKilnObject>(_resourcePath, object);
}
