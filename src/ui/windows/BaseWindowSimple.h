#pragma once

#include "engine/scene/Child.h"
#include "ui/events/UIEventDispatcher.h"
#include "ui/views/ViewContracts.h"

#include <vector>

class IAutomationAction;

/// The root of a window: its event channel, and whether it is shown.
///
/// With a `Canvas` on its object, hiding only disables that canvas, so the window keeps updating and never hears
/// `OnDisable`. A popup must therefore have none.
class BaseWindowSimple : public Component, public IUIWindow {
public:
    BaseWindowSimple();
    ~BaseWindowSimple() override;

    /// Every window that exists, of every world, so that one is found by its name without walking the scene. A window
    /// is made inside the call that attaches it to its object, so each of these has one.
    static const std::vector<BaseWindowSimple*>& All();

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
