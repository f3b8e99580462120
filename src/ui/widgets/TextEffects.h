#pragma once

#include "engine/scene/Child.h"

class Label;

/// Two labels, "Text" over "Shadow", that always read the same.
class KilnTextWithFakeShadow : public Component {
public:
    const std::string& Text() const;
    void SetText(std::string_view text);

private:
    Child<Label> _text{"Text"};
    OptionalChild<Label> _shadow{"Shadow"};
};

/// Gives the nearest label another outline: `<Add type="UiOutlineChanger" color="#000000" thickness="0.3"/>`.
class UiOutlineChanger : public Component {
    void Configure(const Markup& markup) override;
    void Awake() override;

    OptionalChild<Label> _text;
    Color _color{0, 0, 0, 1};
    float _outlineThickness = 0.3f;
};

/// For hunting needless layouts: logs whenever the nearest label asks for one, or its rectangle changes.
class FakeRichLabel : public Component {
public:
    /// Both tell of the last frame.
    bool IsSoDirty = false;
    bool Changed = false;

private:
    void OnCreated() override;
    void Update() override;

    Child<Label> _text;
    Rect _lastRect;
    bool _layoutDirty = false;
};
