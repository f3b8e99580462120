#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>

/// Searches below a scene object. They see inactive objects too.
namespace KilnObjctExtensions {

using ObjectTest = std::function<bool(const SceneObject&)>;

/// False when the object is already gone.
bool Destroy(const Ref<SceneObject>& object);
void TrySetSiblingIndex(SceneObject& object, int index);

/// Depth first and from the back: the last matching child of the first object that has one.
SceneObject* FindInHeirarchy(const SceneObject& root, const ObjectTest& test, bool recursive = true);
SceneObject* FindInHeirarchy(const SceneObject& root, std::string_view name, bool recursive = true);

struct NameMatch {
    SceneObject* Object;
    /// What the pattern's first group captured, if it has one.
    std::string Group;
};

/// The objects whose names hold a match of the regular expression.
std::vector<SceneObject*> FindChildren(const SceneObject& root, const std::string& pattern, bool recursive);
std::vector<NameMatch> FindChildrenAdvanced(const SceneObject& root, const std::string& pattern, bool recursive);

/// Appends the components below `root`, parents first. A skipped object takes its whole subtree with it.
template <class T>
void GetChildRecursive(const SceneObject& root, std::vector<T*>& components, const ObjectTest& skip = {}) {
    for (const SceneObject* child : root.Children()) {
        if (skip && skip(*child))
            continue;
        for (const auto& component : child->Components()) {
            if (auto* match = dynamic_cast<T*>(component))
                components.push_back(match);
        }
        GetChildRecursive(*child, components, skip);
    }
}

/// The object's path; empty for an object at the top of its scene.
std::string GetHierarchy(const SceneObject& object);

} // namespace KilnObjctExtensions
