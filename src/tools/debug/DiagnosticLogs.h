#pragma once

#include "engine/di/Service.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

#include <string>
#include <unordered_map>

class LayoutQueue;
class Label;

// Components that a developer puts in a template to watch the interface rebuild itself in the diagnostic log. The
// game places none of them.

/// Each frame: its number, then every layout group that waits to be laid out again.
class TestCanvasRebuild final : public Component {
protected:
    void Update() override;

private:
    Inject<LayoutQueue> _layouts;
};

/// A graphic that draws nothing and logs each change of its rectangle's size.
class TestGraphicLayout final : public Graphic {
public:
    void Paint(Painter&) override {}

protected:
    void OnResized() override;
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
