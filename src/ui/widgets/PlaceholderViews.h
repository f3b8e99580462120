/*
 * Declares views that carry a flag or two and draw no content of their own. Those built on UIView
 * have plain data that compares by value, while those on ObjectUIView reach theirs through a
 * pointer, and that data has a Dirtied event.
 */
#pragma once

#include "ui/views/ObjectUIView.h"

class Canvas;

// Views whose data only shows or hides something.

struct EmptyViewViewData {
    EmptyViewViewData() = default;
    explicit EmptyViewViewData(bool disabled) : Disabled(disabled), IsSet(true) {}

    bool Disabled = false;
    /// Tells a state that was given from the default one.
    bool IsSet = false;

    bool operator==(const EmptyViewViewData&) const = default;
};

// Render is empty because the data holds flags and no content to draw.
class EmptyView : public UIView<EmptyViewViewData> {
    void Render() override {}
};

struct VisibilityViewData {
    bool Disabled = false;

    bool operator==(const VisibilityViewData&) const = default;
};

class PromoView : public UIView<VisibilityViewData> {
    void Render() override {}
};

class EmptyObjectView : public ObjectUIView<ObjectViewData> {
    void Render() override {}
};

/// The spinner that shows while something loads.
class LoaderView : public EmptyObjectView {};

struct CanvasViewData {
    // Default data leaves the canvas enabled, the reverse of CanvasObjectViewData, where Active
    // starts false and so disables it.
    bool CanvasDisabled = false;
    Event<> Dirtied;
};

class CanvasView : public ObjectUIView<CanvasViewData> {
    void Render() override;
    Child<Canvas> _headerCanvas;
};

struct CanvasObjectViewData {
    bool Active = false;
    Event<> Dirtied;
};

class CanvasObjectView : public ObjectUIView<CanvasObjectViewData> {
    void Render() override;
    Child<Canvas> _canvas;
};

struct SimpleToggleViewData {
    bool On = false;

    bool operator==(const SimpleToggleViewData&) const = default;
};

class SimpleToggleView : public UIView<SimpleToggleViewData> {
    void Render() override;

    Child<SceneObject> _on{"On"};
    // Shown exactly when "On" is hidden, if the object has such a part.
    OptionalChild<SceneObject> _off{"Off"};
};
