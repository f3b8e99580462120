#pragma once

#include "engine/input/IRaycastFilter.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"
#include "ui/widgets/PlaceholderViews.h"

class IBrowser;
class Input;
class Label;
class SignalBus;

/// It points from where the finger ended back to where it began: a finger that moves left gives `Right`.
enum class SwipeDirection { Up, Down, Left, Right };

struct SwipeSignal {
    std::string CallbackName;
    SwipeDirection Direction = SwipeDirection::Up;
};

/// Fires a `SwipeSignal`: `<SwipeView signal="SWIPED" horizontal="true" vertical="false" min-distance="20">`.
class SwipeView : public UIView<VisibilityViewData>, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Horizontal = true;
    bool Vertical = false;
    std::string SignalCallback = "SWIPED";

    void OnPointerDown(const PointerEvent& event) override { _fingerDownPosition = event.Position; }
    void OnPointerUp(const PointerEvent& event) override { DetectSwipe(event.Position - _fingerDownPosition); }

private:
    void Configure(const Markup& markup) override;
    void Render() override {}
    void DetectSwipe(Vec2 movement);
    void SendSwipe(SwipeDirection direction);

    Inject<SignalBus> _signalBus;
    Vec2 _fingerDownPosition;
    float _minDistanceForSwipe = 20;
};

/// Tells its window of a touch that begins outside its rectangle.
class ClickoutView : public UIViewBase {
public:
    static constexpr const char* EventClickout = "Click_out";

private:
    void Update() override;
    void Render() override {}

    Inject<Input> _input;
};

/// Opens the link of its label that is clicked; the link's id is the address.
class OpenHyperLink : public UIView<VisibilityViewData>, public IPointerClickHandler {
    void OnCreated() override;
    void OnPointerClick(const PointerEvent& event) override;
    void Render() override {}

    Inject<IBrowser> _browser;
    Child<Label> _textRichLabel;
};

struct RaycastFilterViewData {
    bool Enabled = false;

    bool operator==(const RaycastFilterViewData&) const = default;
};

/// Makes a blocker let through the touches inside its part "Hole".
class RaycastFilterView : public UIView<RaycastFilterViewData>, public IRaycastFilter {
public:
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;

private:
    void Render() override {}

    OptionalChild<SceneObject> _transform{"Hole"};
};

/// Draws nothing, but takes touches.
class GraphicStub : public Graphic {
public:
    GraphicStub() : Graphic(true) {}
    void Paint(Painter& painter) override {}
};

/// Reports when its object comes to overlap `BoundRect` on screen, and when it no longer does.
class VisibleView : public Component {
public:
    Ref<SceneObject> BoundRect;
    Event<bool> VisibleState;

private:
    void Update() override;

    bool _visible = false;
};
