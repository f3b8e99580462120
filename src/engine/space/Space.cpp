/*
 * Ties objects and cameras to the space above them: it finds that space, computes placements in
 * it, and keeps the list that cameras join and leave as they are enabled and disabled.
 */
#include "engine/space/Space.h"

#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/space/PerspectiveCamera.h"

REGISTER_COMPONENT(Space);

Space* Space::Of(const SceneObject& object) {
    for (const SceneObject* above = object.Parent(); above; above = above->Parent())
        if (Space* space = above->GetComponent<Space>())
            return space;
    return nullptr;
}

Mat4 Space::MatrixOf(const SceneObject& object) const {
    Mat4 matrix;
    for (const SceneObject* at = &object; at != &Object(); at = at->Parent()) {
        // What lies in a space within this one is seen only by that one's cameras.
        if (!at->Parent() || (at != &object && at->GetComponent<Space>()))
            Fail("{} lies outside the space {}", object.Path(), Object().Path());
        // Each parent's matrix goes on the left, so it applies after its child's: x = 2 under an
        // unrotated, unscaled parent at x = 3 ends at 5. The space itself gives the identity.
        matrix = at->LocalMatrix() * matrix;
    }
    return matrix;
}

void Space::Enlist(PerspectiveCamera& camera) {
    std::erase_if(_cameras, [](const Ref<PerspectiveCamera>& known) { return !known; });
    _cameras.emplace_back(camera);
}

void Space::Withdraw(const PerspectiveCamera& camera) {
    std::erase_if(_cameras, [&](const Ref<PerspectiveCamera>& known) { return !known || known == &camera; });
}
