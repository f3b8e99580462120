#pragma once

#include "engine/di/Service.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

#include <string>
#include <unordered_map>

class LayoutQueue;
class Stage;
class Label;

// Components that a developer puts in a template to watch the interface rebuild itself in the diagnostic log. The
// game places none of them.

/// Each frame: its number, every layout group that waits to be laid out again, and every graphic on the screen that
/// looked otherwise in the last frame drawn.
class TestCanvasRebuild final : public Component {
protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Inject<LayoutQueue> _layouts;
    Inject<Stage> _stage;
    bool _watching = false;
};

/// A graphic that draws nothing and logs each change of its rectangle's size, each time it must be drawn anew as a
/// whole, and each frame in which an animation wrote to its object.
class TestGraphicLayout final : public Graphic {
public:
    void Paint(Painter&) override {}
    void SetAllDirty() override;
    void OnDidApplyAnimationProperties() override;

protected:
    void OnCreated() override { HearAnimations(); }
    void OnResized() override;
};

/// Logs every object that a layout group places again, anywhere, while it lives.
class TestRectTransform final : public Component {
protected:
    void Start() override;
    void OnDestroy() override;
};

/// While `Print` is on, each frame logs the labels below it whose text, size or colour changed since the frame before.
class TestTextRenderer final : public Component {
public:
    static inline bool Print = false;

    /// What a label showed at the last look.
    struct Seen {
        std::string Text;
        Vec2 Size;
        Color Colour;
    };

protected:
    void Update() override;

private:
    std::unordered_map<const Label*, Seen> _seen;
};
