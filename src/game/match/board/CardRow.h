#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

/// A row that is empty most of the time. While it has cards, the animator above it gets "Occupied" to make room.
class CardRow : public Component {
    void OnChildrenChanged() override {
        const bool isOccupied = std::ranges::any_of(Object().Children(), &SceneObject::IsActiveSelf);
        Object().GetComponentInParent<Animator>()->SetBool("Occupied", isOccupied);
    }
};
