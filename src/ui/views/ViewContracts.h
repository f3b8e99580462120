#pragma once

#include "engine/base/Event.h"

#include <any>
#include <concepts>
#include <cstdint>
#include <memory>

class UIEventDispatcher;

class IUIWindow {
public:
    virtual ~IUIWindow() = default;
    virtual UIEventDispatcher& EventDispatcher() = 0;
};

/// A component that its window sets up, and can refresh on demand.
class IWindowElement {
public:
    virtual ~IWindowElement() = default;
    virtual void SetUp(IUIWindow& window) = 0;
    virtual void UpdateElement() = 0;
    virtual void Unload(IUIWindow& window) = 0;
};

class IUIView {
public:
    virtual ~IUIView() = default;
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool state) = 0;
};

/// A view that takes states of one type, whichever base it has. For object data `T` is the `shared_ptr`.
template <class T>
class ISetState {
public:
    virtual ~ISetState() = default;
    virtual void SetState(const T& state) = 0;
};

/// A view whose state goes along with the events of the controls inside it.
class IHaveState {
public:
    virtual ~IHaveState() = default;
    virtual std::any StateForEvents() const = 0;
};

/// What the views of a shared object have in common: the object, which also goes along with the events inside them.
template <class T>
class SharedStateView : public ISetState<std::shared_ptr<T>>, public IHaveState {
public:
    using ViewData = T;

    std::shared_ptr<T> State;

    std::any StateForEvents() const override { return State; }

protected:
    /// Null, or the object already shown, changes nothing.
    bool IsNew(const std::shared_ptr<T>& state) const { return state && state != State; }
};

/// Polled once a frame by the view that holds it.
class IUpdatableSubscription {
public:
    virtual ~IUpdatableSubscription() = default;
    virtual void Update() = 0;
};

class IOrderView {
public:
    /// Grows whenever a view comes to need a new place: while it stands still, none has come to since.
    static inline uint64_t PlacesAsked = 0;

    virtual ~IOrderView() = default;
    virtual bool Active() const = 0;
    virtual bool NeedReorder() const = 0;
    virtual void SetOrder(int order) = 0;
};

/// View data with a `Disabled` flag, which hides the view that shows it.
template <class T>
concept IViewData = requires(const T& data) {
    { data.Disabled } -> std::convertible_to<bool>;
};

/// View data that announces its own changes.
template <class T>
concept IDirty = requires(T& data) { data.Dirtied.Invoke(); };

/// View data whose owner can ask the view for a partial refresh.
template <class T>
concept IUpdatableState = requires(T& data) { data.UpdateState.Invoke(); };

/// The usual base of view data that is shared by `shared_ptr`: change the fields, then call `Dirtied.Invoke()`.
struct ObjectViewData {
    bool Disabled = false;
    Event<> Dirtied;

    /// Also announces whatever else has changed.
    void SetShown(bool shown) {
        Disabled = !shown;
        Dirtied.Invoke();
    }
};
