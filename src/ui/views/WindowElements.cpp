/*
 * Gathers window elements depth first, those of a parent before those of its children, and sets
 * them up in that order.
 */
#include "ui/views/WindowElements.h"

#include "engine/scene/SceneObject.h"
#include "ui/views/ViewContracts.h"

namespace {

void CollectWindowElements(const SceneObject& object, std::vector<IWindowElement*>& elements) {
    for (const auto& component : object.Components())
        if (auto* element = dynamic_cast<IWindowElement*>(component))
            elements.push_back(element);
    // Only children are tested, so a walk that starts at a window's own object still enters it.
    for (const SceneObject* child : object.Children())
        if (!child->GetComponent<IUIWindow>())
            CollectWindowElements(*child, elements);
}

} // namespace

std::vector<IWindowElement*> GetWindowElements(const SceneObject& top) {
    std::vector<IWindowElement*> elements;
    CollectWindowElements(top, elements);
    return elements;
}

void SetUpElements(const SceneObject& top, IUIWindow& window) {
    // The list is finished before the first SetUp runs, so this loop does not visit elements that
    // a SetUp adds.
    for (IWindowElement* element : GetWindowElements(top))
        element->SetUp(window);
}
