#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"

/// When a child is deactivated, the later ones spring into the gap, one after another; once for each enabling.
/// Attributes: `element-delay`, `length`, `amplitude`.
class FlowingLayout : public Component {
public:
    float AnimationElementDelay = 0.07f;
    float AnimationLength = 1;
    float EaseAmplitude = 2;

private:
    struct Element {
        Ref<SceneObject> Rect;
        Vec2 Home;
        bool WasActive = false;
        Tween Sequence;
    };

    void Configure(const Markup& markup) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void MoveUp(size_t index, float delay);

    std::vector<Element> _elements;
    bool _animated = false;
};
