#pragma once

#include "engine/scene/Child.h"
#include "ui/events/UIEventDispatcher.h"
#include "ui/views/ViewContracts.h"

class IAutomationAction;

/// The root of a window: its event channel, and whether it is shown.
///
/// With a `Canvas` on its object, hiding only disables that canvas, so the window keeps updating and never hears
/// `OnDisable`. A popup must therefore have none.
class BaseWindowSimple : public Component, public IUIWindow {
public:
    UIEventDispatcher& EventDispatcher() override { return _eventDispatcher; }
    bool IsActive() const { return Active; }
    void SetActive(bool state);

    /// What the bot does to use a control, which is as a rule named by its event.
    virtual std::unique_ptr<IAutomationAction> GetAction(std::string_view target);

protected:
    bool Active = false;

private:
    UIEventDispatcher _eventDispatcher;
};

template <class T>
class UIWindowSimple : public BaseWindowSimple, public ISetState<T> {
public:
    using ViewData = T;

    /// Hands the parts of the state to the window's views.
    void SetState(const T& state) override {}
};
