#pragma once

#include "engine/scene/Child.h"
#include "ui/views/ViewContracts.h"

/// A visible element of a window. It renders at most once a frame, and only when dirty.
///
/// A view that overrides `Update` or `OnEnable` calls the base's.
class UIViewBase : public Component, public IUIView, public IWindowElement {
public:
    /// A view whose class keeps this `Update` sleeps through the frames in which it is clean and has no
    /// subscription to poll: dirtying it, a subscription or coming alive wakes it.
    using SleepingUpdate = UIViewBase;

    bool SkipUpdate = false;

    bool IsDirty() const { return _dirty; }
    virtual void Render() = 0;

    /// The last value given to `SetActive`.
    bool IsActive() const final { return _active; }
    void SetActive(bool state) override;

    void SetUp(IUIWindow& window) final;
    void UpdateElement() final { Update(); }
    void Update() override;
    void Unload(IUIWindow& window) final { DoUnload(window); }

    /// Null outside a window.
    IUIWindow* FindWindow();
    void AddSubscription(std::unique_ptr<IUpdatableSubscription> subscription);

protected:
    /// Runs once, when the view joins its window.
    virtual void DoSetUp(IUIWindow& window) {}
    virtual void DoUnload(IUIWindow& window) {}
    void OnEnable() override;

    void SetDirty(bool dirty = true) {
        _dirty = dirty;
        if (dirty)
            WakeUp();
    }

private:
    void RenderIfDirty();

    Ref<IUIWindow> _uiWindow;
    std::vector<std::unique_ptr<IUpdatableSubscription>> _updatableSubscriptions;
    bool _active = false;
    bool _dirty = false;
    bool _isSetUp = false;
};

/// A view of a value record. Give the record a defaulted `operator==`, and equal states cost nothing.
template <class T>
class UIView : public UIViewBase, public ISetState<T>, public IHaveState {
public:
    using ViewData = T;

    T State{};

    void SetState(const T& state) override {
        // A view in its default state takes anything, so that the first state is always shown.
        if constexpr (std::equality_comparable<T>)
            if (State == state && !HasDefaultState())
                return;
        OnSettingState(State, state);
        State = state;
        SetDirty();
        if constexpr (IViewData<T>)
            Object().SetActive(!State.Disabled);
    }

    /// Renders at once, unless there is nothing to show yet.
    bool TryRender() {
        if (HasDefaultState())
            return false;
        Render();
        return true;
    }

    std::any StateForEvents() const override { return State; }

protected:
    virtual void OnSettingState(const T& oldState, const T& newState) {}

private:
    bool HasDefaultState() const {
        if constexpr (std::equality_comparable<T>)
            return State == T{};
        return false;
    }
};
