#include "core/pools/PooledKilnObject.h"

#include "engine/base/Strings.h"

SceneObject* PooledKilnObject::GetChild(const std::string& path) {
    Ref<SceneObject>& child = _children[path];
    if (!child && _object)
        child = _object->Find(path);
    return child.Get();
}

std::vector<SceneObject*> PooledKilnObject::GetChildren(std::string_view prefix) const {
    std::vector<SceneObject*> children;
    if (_object) {
        std::ranges::copy_if(_object->Children(), std::back_inserter(children), [&](const SceneObject* child) {
            return Strings::EqualIgnoringCase(child->Name().substr(0, prefix.size()), prefix);
        });
    }
    return children;
}
