#pragma once

#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/system/DateTime.h"
#include "ui/automation/IAutomation.h"
#include "ui/events/EventDispatcherExtensions.h"
#include "ui/windows/IWiredController.h"
#include "ui/windows/UiBlueprintType.h"
#include "ui/windows/WiredWindow.h"

class EventQueue;
class IClock;

/// The part of `WiredController` that does not depend on the state.
class WiredControllerBase : public Owner, public IWiredController, public IAutomation {
public:
    using ServiceInterfaces = Interfaces<IWiredController, IAutomation>;

    WiredControllerBase();
    ~WiredControllerBase() override;

    /// A controller that takes parameters reads them in its override, then calls this.
    void Open(const std::any& parameters) override;
    void Close() final;
    bool IsOpen() const final { return Window && Window->IsActive(); }
    bool ShouldUpdate() const final { return IsOpen(); }
    void OnUpdate() override {}
    BaseWindowSimple* GetWindow() const final { return Window.Get(); }
    SceneObject* TryGetTransform() const final { return Window ? &Window->Object() : nullptr; }
    void SetCanUnload(bool state) final { _canBeUnloaded = state; }
    bool CanUnload(DateTime now) const final;
    void UnbindWindow() override;

    bool CanAutomate(IAutomationStrategy& strategy) override { return _automatedByWindow && IsOpen(); }
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override {
        return _automatedByWindow && Window ? Window->GetAction("") : nullptr;
    }
    Async<> StopAutomate(IAutomationStrategy& strategy) override { return {}; }

protected:
    /// The place to subscribe with `On`, and to set the first state.
    virtual void OnWindowBound() {}
    /// The window's object was activated, or deactivated.
    virtual void OnOpen() {}
    virtual void OnClose() {}

    /// Closes this window through the orchestrator. `Close` alone would leave the popup queue waiting.
    void Dismiss();

    /// Lets automated play take the window's own action while it is open, for a controller that adds nothing to it.
    void AutomateThroughWindow() { _automatedByWindow = true; }

    /// Calls a method for the window's events of one subtype: `On("CLOSE", &GiftController::Dismiss)`.
    /// A method with a parameter is given the event's data, and only called when that is of its type.
    template <class Self, class Result, class... Data>
    void On(UIEventFilter filter, Result (Self::*method)(Data...)) {
        static_assert(sizeof...(Data) <= 1, "a window's event has one piece of data");
        Self* self = static_cast<Self*>(this);
        if constexpr (sizeof...(Data) == 0)
            Bind(std::move(filter), nullptr, OwnedCallee(ListenerList::MakeCallee<>(self, method)));
        else
            Bind(std::move(filter), &EventDispatcherExtensions::FindDataOf<std::decay_t<Data>...>,
                 OwnedCallee(ListenerList::MakeCallee<const std::decay_t<Data>&...>(self, method)));
    }

    /// The same for a lambda.
    template <class Action>
        requires(!std::is_member_function_pointer_v<Action>)
    void On(UIEventFilter filter, Action action) {
        Bind(std::move(filter), nullptr, OwnedCallee(ListenerList::MakeCallee<>(this, std::move(action))));
    }

    /// For a lambda that takes the event's data, and is only called when that is a `Data`.
    template <class Data, class Action>
    void On(UIEventFilter filter, Action action) {
        Bind(std::move(filter), &EventDispatcherExtensions::FindDataOf<Data>,
             OwnedCallee(ListenerList::MakeCallee<const Data&>(this, std::move(action))));
    }

    /// Empty until the window's template is instantiated; some controllers never have one.
    Ref<AWiredWindow> Window;
    Inject<EventQueue> _events;
    Inject<SignalBus> _signal;

private:
    friend AWiredWindow;

    void BindWindow(AWiredWindow& window);
    void Bind(UIEventFilter filter, EventDispatcherExtensions::FindData findData, OwnedCallee callee);
    Async<> AnnounceClose(bool inNextFrame);
    void CloseCallback();

    Inject<IClock> _deviceClock;
    std::optional<DateTime> _unloadAt;
    bool _canBeUnloaded = false;
    bool _automatedByWindow = false;
};

/// The logic of a window. It pushes states into the window, and hears the window's events.
template <class TState = EmptyViewData>
class WiredController : public WiredControllerBase {
protected:
    /// Does nothing while no window is bound.
    void SetState(const TState& state) {
        if (Window)
            dynamic_cast<ISetState<TState>&>(*Window).SetState(state);
    }

    /// The window as its own class, for what a state cannot say.
    template <class TWindow>
    TWindow& WindowAs() const {
        return dynamic_cast<TWindow&>(*Window);
    }
};
