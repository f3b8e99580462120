#include "tools/debug/DiagnosticLogs.h"

#include "engine/async/Time.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/layout/LayoutQueue.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(TestCanvasRebuild);
REGISTER_COMPONENT(TestGraphicLayout);
REGISTER_COMPONENT(TestTextRenderer);

void TestCanvasRebuild::Update() {
    Log::Info("FRAME START {0}", Time::FrameCount());
    for (const Ref<LayoutGroup>& group : _layouts->Waiting())
        if (group)
            Log::Info("Layout rebuild queue {}", group->Object().Name());
}

void TestGraphicLayout::OnResized() {
    Graphic::OnResized();
    Log::Info("OnRectTransformDimensionsChange");
}

void TestTextRenderer::Update() {
    if (!Print)
        return;
    Log::Info("FRAME START {0}", Time::FrameCount());
    // Only the labels of this frame are remembered, so that gone ones are forgotten.
    std::unordered_map<const Label*, Seen> seen;
    for (Label* label : Object().GetComponentsInChildren<Label>()) {
        if (!label->IsActiveAndEnabled())
            continue;
        const Seen now{label->Text(), label->Object().Size(), label->GetColor()};
        const auto before = _seen.find(label);
        const bool first = before == _seen.end();
        const bool props = first || before->second.Text != now.Text;
        const bool layout = first || before->second.Size != now.Size;
        const bool vertices = first || before->second.Colour != now.Colour;
        if (props || layout || vertices)
            Log::Info("TEXT {} PropsChanged: {} LayoutDirty: {} VerticesDirty: {}", label->Object().Name(),
                      props ? "True" : "False", layout ? "True" : "False", vertices ? "True" : "False");
        seen[label] = now;
    }
    _seen = std::move(seen);
}
