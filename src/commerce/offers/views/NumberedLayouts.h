#pragma once

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "ui/views/WindowElements.h"

#include <map>

/// Layouts that differ by a number at the end of their path. Each is made when first needed, and one shows at a time.
template <class TView>
class NumberedLayouts {
public:
    explicit NumberedLayouts(std::string_view pathPrefix) : _pathPrefix(pathPrefix) {}

    /// Null, with an error in the log, when there is no such layout.
    TView* Show(int number, SceneObject& parent, IUIWindow& window) {
        if (!_views[number])
            _views[number] = Create(Format("{}{}", _pathPrefix, number), parent, window);
        for (const auto& [key, view] : _views)
            if (view)
                view->Object().SetActive(key == number);
        return _views[number].Get();
    }

private:
    TView* Create(const std::string& path, SceneObject& parent, IUIWindow& window) {
        const Template layout = _templates->TryLoad(path);
        if (!layout) {
            Log::Error("No blueprint found on path [{}]", path);
            return nullptr;
        }
        SceneObject& object = Templates::Instantiate(layout, parent);
        SetUpElements(object, window);
        return &object.RequireComponent<TView>();
    }

    Inject<Templates> _templates;
    std::string_view _pathPrefix;
    std::map<int, Ref<TView>> _views;
};
