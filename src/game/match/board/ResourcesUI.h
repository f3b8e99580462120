/*
 * Both getters share one cached reference, so the template is instantiated again only if the
 * object it points to has gone.
 */
#pragma once

#include "engine/scene/Templates.h"
#include "game/match/board/IUI.h"

/// Makes its object, inactive, from a template of the resources, and keeps it.
template <class T>
class ResourcesUI : public IUI<T> {
public:
    ResourcesUI(std::string path, SceneObject& parent, Templates& templates)
        : _path(std::move(path)), _parent(parent), _templates(templates) {}

    T* Get() override {
        if (!_backing)
            _backing = _templates.Instantiate(_path, *_parent, {.Active = false}).template GetComponent<T>();
        return _backing.Get();
    }

    // A path that cannot be loaded gives null here, whereas `Get` goes straight to `Instantiate`.
    // While the object exists, no load is tried.
    Async<T*> GetAsync() override { co_return _backing || _templates.TryLoad(_path) ? Get() : nullptr; }

private:
    std::string _path;
    Ref<SceneObject> _parent;
    Templates& _templates;
    Ref<T> _backing;
};
