/*
 * Searches the tree below a scene object and makes small changes to single objects. The searches
 * share one walk, `VisitFamilies`, and steer it by what their callback returns: a search for one
 * object stops at the first family with a match, and a search that is not recursive stops after
 * the root's own children.
 */
#include "core/extensions/KilnObjctExtensions.h"

#include "core/extensions/CollectionExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "core/text/Regex.h"

namespace KilnObjctExtensions {
namespace {

/// Shows `visit` the children of one object after another, the last sibling's first, until it returns false.
void VisitFamilies(const SceneObject& root, const std::function<bool(const std::vector<SceneObject*>&)>& visit) {
    std::vector<const SceneObject*> waiting{&root};
    while (const SceneObject* parent = ListExtensions::Pop(waiting)) {
        if (!visit(parent->Children()))
            return;
        // Children are pushed in order and taken from the end. With children A and B, everything
        // below B is visited before the children of A.
        ListExtensions::AddRange(waiting, parent->Children());
    }
}

} // namespace

bool Destroy(const Ref<SceneObject>& object) {
    if (object)
        object->Destroy();
    return static_cast<bool>(object);
}

void TrySetSiblingIndex(SceneObject& object, int index) {
    if (object.SiblingIndex() != index)
        object.SetSiblingIndex(index);
}

SceneObject* FindInHeirarchy(const SceneObject& root, const ObjectTest& test, bool recursive) {
    SceneObject* found = nullptr;
    VisitFamilies(root, [&](const auto& children) {
        for (SceneObject* child : children) {
            // There is no early exit, so a later sibling that matches replaces an earlier one.
            if (test(*child))
                found = child;
        }
        return recursive && !found;
    });
    return found;
}

SceneObject* FindInHeirarchy(const SceneObject& root, std::string_view name, bool recursive) {
    return FindInHeirarchy(root, [&](const SceneObject& object) { return object.Name() == name; }, recursive);
}

std::vector<SceneObject*> FindChildren(const SceneObject& root, const std::string& pattern, bool recursive) {
    return CollectionExtensions::Select(FindChildrenAdvanced(root, pattern, recursive), &NameMatch::Object);
}

std::vector<NameMatch> FindChildrenAdvanced(const SceneObject& root, const std::string& pattern, bool recursive) {
    // Built once for the whole walk, not for each name.
    const Regex regex(pattern);
    std::vector<NameMatch> matches;
    VisitFamilies(root, [&](const auto& children) {
        for (SceneObject* child : children) {
            if (const auto groups = regex.TryMatch(child->Name()))
                matches.push_back({child, CollectionExtensions::TryGet(*groups, 1)});
        }
        return recursive;
    });
    return matches;
}

std::string GetHierarchy(const SceneObject& object) {
    // A path needs both a parent and a grandparent, so a root and its direct children have none
    // here.
    return object.Parent() && object.Parent()->Parent() ? object.Path() : "";
}

} // namespace KilnObjctExtensions
