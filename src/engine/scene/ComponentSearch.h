#pragma once

#include "engine/scene/SceneObject.h"

#include <typeinfo>
#include <unordered_map>
#include <vector>

/// What `GetComponentsInChildren<T>` finds, in the same order, for views that look again each time they draw: whether
/// a component is a `T` depends on its type alone, so each type is asked once, and the walk keeps only the matches
/// rather than every component below.
template <class T>
std::vector<T*> ComponentsBelow(const SceneObject& object) {
    struct Walk {
        std::vector<T*> Matches;

        void operator()(const SceneObject& from) {
            thread_local std::unordered_map<const std::type_info*, bool> isOne;
            for (const auto& owned : from.Components()) {
                Component& component = *owned;
                const auto [entry, isNew] = isOne.try_emplace(&typeid(component), false);
                if (isNew)
                    entry->second = dynamic_cast<T*>(&component) != nullptr;
                if (entry->second)
                    Matches.push_back(dynamic_cast<T*>(&component));
            }
            for (const SceneObject* child : from.Children())
                (*this)(*child);
        }
    } walk;
    walk(object);
    return std::move(walk.Matches);
}
