/*
 * Writes a line to the log when the interface lays out, repaints, resizes or is animated.
 * `TestCanvasRebuild` and `TestTextRenderer` look once a frame, while the other two log from
 * callbacks as things happen. `TestCanvasRebuild` and `TestRectTransform` switch on something
 * outside themselves in `Start`, which `OnDestroy` has to undo.
 */
#include "tools/debug/DiagnosticLogs.h"

#include "engine/async/Time.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/layout/LayoutItem.h"
#include "engine/layout/LayoutQueue.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Stage.h"

#include <utility>

REGISTER_COMPONENT(TestCanvasRebuild);
REGISTER_COMPONENT(TestGraphicLayout);
REGISTER_COMPONENT(TestRectTransform);
REGISTER_COMPONENT(TestTextRenderer);

void TestCanvasRebuild::Start() {
    _stage->WatchRepaints(true);
    // Remembers that this component turned the watching on, so that `OnDestroy` leaves the stage
    // alone if `Start` never ran.
    _watching = true;
}

void TestCanvasRebuild::Update() {
    Log::Info("FRAME START {0}", Time::FrameCount());
    for (const Ref<LayoutGroup>& group : _layouts->Waiting())
        if (group)
            Log::Info("Layout rebuild queue {}", group->Object().Name());
    for (const Ref<Graphic>& graphic : _stage->Repainted())
        if (graphic)
            Log::Info("Graphic rebuild queue {}", graphic->Object().Name());
}

void TestCanvasRebuild::OnDestroy() {
    if (std::exchange(_watching, false))
        _stage->WatchRepaints(false);
}

void TestGraphicLayout::OnResized() {
    // The base handling still runs, and first; the log line is only added to it, here and in the
    // two overrides below.
    Graphic::OnResized();
    Log::Info("OnRectTransformDimensionsChange");
}

void TestGraphicLayout::SetAllDirty() {
    Graphic::SetAllDirty();
    Log::Info("SetAllDirty");
}

void TestGraphicLayout::OnDidApplyAnimationProperties() {
    Graphic::OnDidApplyAnimationProperties();
    Log::Info("OnDidApplyAnimationProperties");
}

void TestRectTransform::Start() {
    // The log has no context of its own: the line names the object.
    LayoutItem::DrivenPropertiesReapplied.Add(
        this, [](SceneObject& placed) { Log::Info("REAPPLIED DRIVEN PROPERTIES {}", placed.Name()); });
}

void TestRectTransform::OnDestroy() {
    // The event is static and outlives this component, so a handler left behind would be called
    // for an object that is gone.
    LayoutItem::DrivenPropertiesReapplied.Remove(this);
}

void TestTextRenderer::Update() {
    // `_seen` is kept while printing is off, so the first frame after turning it on again compares
    // with the last look.
    if (!Print)
        return;
    Log::Info("FRAME START {0}", Time::FrameCount());
    // Only the labels of this frame are remembered, so that gone ones are forgotten.
    std::unordered_map<const Label*, Seen> seen;
    for (Label* label : Object().GetComponentsInChildren<Label>()) {
        // A hidden label is not remembered either, so on its return it counts as new and logs all
        // three as True.
        if (!label->IsActiveAndEnabled())
            continue;
        const Seen now{label->Text(), label->Object().Size(), label->GetColor()};
        // The old pointers serve only as keys and are not followed, since their labels may be
        // gone.
        const auto before = _seen.find(label);
        const bool first = before == _seen.end();
        const bool props = first || before->second.Text != now.Text;
        const bool layout = first || before->second.Size != now.Size;
        const bool vertices = first || before->second.Colour != now.Colour;
        // A text going from "9" to "10" in a label of fixed size and colour logs True, False,
        // False.
        if (props || layout || vertices)
            Log::Info("TEXT {} PropsChanged: {} LayoutDirty: {} VerticesDirty: {}", label->Object().Name(),
                      props ? "True" : "False", layout ? "True" : "False", vertices ? "True" : "False");
        seen[label] = now;
    }
    _seen = std::move(seen);
}
