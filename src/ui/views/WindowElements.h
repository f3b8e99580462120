#pragma once

#include <vector>

class IUIWindow;
class IWindowElement;
class SceneObject;

/// The elements on and below an object, inactive ones too, but none that belong to a nested window.
std::vector<IWindowElement*> GetWindowElements(const SceneObject& top);

/// Sets those elements up. Whoever adds views to a window at run time calls this.
void SetUpElements(const SceneObject& top, IUIWindow& window);
