#pragma once

#include "engine/scene/SceneObject.h"

#include <map>

/// A pooled scene object, which remembers its path and what has been looked up on it.
class PooledKilnObject {
public:
    PooledKilnObject(std::string path, SceneObject* object) : _path(std::move(path)), _object(object) {}

    const std::string& Path() const { return _path; }
    /// Null when its template was missing, or after it was destroyed.
    SceneObject* Object() const { return _object.Get(); }
    bool Ready() const { return Object() != nullptr; }
    bool InPool() const { return _inPool; }

    template <class T>
    T* GetComponent() {
        return Cached<T>(&SceneObject::GetComponent<T>);
    }
    template <class T>
    T* GetComponentInChildren() {
        return Cached<T>(&SceneObject::GetComponentInChildren<T>);
    }

    SceneObject* GetChild(const std::string& path);
    /// The direct children whose names begin with `prefix`, in any letter case.
    std::vector<SceneObject*> GetChildren(std::string_view prefix) const;

private:
    friend class KilnObjectPool;

    template <class T>
    T* Cached(T* (SceneObject::*search)() const) {
        for (const auto& component : _kilnComponents) {
            if (auto* match = dynamic_cast<T*>(component.Get()))
                return match;
        }
        T* found = Ready() ? (Object()->*search)() : nullptr;
        if (found)
            _kilnComponents.emplace_back(dynamic_cast<Component*>(found));
        return found;
    }

    std::string _path;
    Ref<SceneObject> _object;
    bool _inPool = false;
    std::vector<Ref<Component>> _kilnComponents;
    std::map<std::string, Ref<SceneObject>> _children;
};

using PooledKilnObjectPtr = std::shared_ptr<PooledKilnObject>;

namespace PooledKilnObjectExtensions {

inline SceneObject* AsProp(const PooledKilnObjectPtr& handle) {
    return handle ? handle->Object() : nullptr;
}
inline bool IsNullOrNotReady(const PooledKilnObjectPtr& handle) {
    return !AsProp(handle);
}

} // namespace PooledKilnObjectExtensions
