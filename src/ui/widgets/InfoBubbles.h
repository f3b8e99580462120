#pragma once

#include "ui/views/ObjectUIView.h"

class Animator;
class Button;
class Label;
class ScrollView;

/// Asks for a bubble at a place.
struct InfoBubbleCall {
    Vec2 Position;
    int ID = 0;

    static InfoBubbleCall GetFromView(const Component& view, int id) {
        return {view.Object().WorldRect().Center(), id};
    }
};

struct SimpleInfoBubbleViewData {
    std::string InfoText;
    bool Disabled = false;

    bool operator==(const SimpleInfoBubbleViewData&) const = default;
};

/// A tooltip that its button opens. It closes after `delay` seconds, or when the list around it is dragged.
class SimpleInfoBubble : public UIView<SimpleInfoBubbleViewData> {
public:
    void Show();
    void Hide();
    void PressedButton();

private:
    void Configure(const Markup& markup) override;
    void OnCreated() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Hide(); }
    void Render() override;
    Async<> HideLater();

    Child<Button> _button;
    Child<Label> _infoText{"Bubble/Text"};
    Child<Animator> _animator{"Bubble"};
    Ref<ScrollView> _scroll;
    Async<> _hiding;
    float _delay = 2;
    bool _showing = false;
};

struct TempInfoBubbleViewData : ObjectViewData {
    /// The view clears it when it closes.
    bool Show = false;
};

/// A bubble that shows for `delay` seconds whenever its data says so.
class TempInfoBubble : public ObjectUIView<TempInfoBubbleViewData> {
public:
    void Hide();

private:
    void Configure(const Markup& markup) override;
    void Render() override;
    Async<> HideLater();

    Child<SceneObject> _popup{"Bubble"};
    Child<Animator> _animator;
    Async<> _hiding;
    float _delay = 3;
};
