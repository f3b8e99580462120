#pragma once

#include "ui/windows/BaseWindowSimple.h"

#include <any>
#include <string_view>

class Animator;
class Templates;
class WiredControllerBase;

/// The part of `WiredWindow` that depends on neither controller nor state.
/// With an `Animator` on its object, it closes by the trigger "Close" and a short wait.
/// A window that overrides a hook calls the base's.
class AWiredWindow : public BaseWindowSimple {
public:
    bool CheckIfHasAnimator() const { return SubAnimator() != nullptr; }
    /// True during the close animation, in which its buttons no longer act.
    bool IsClosing() const { return _routine.IsRunning(); }
    virtual void CloseWithAnimation();
    virtual void Close();
    /// Switches the controller's `OnUpdate` off or on.
    void EnableUpdate(bool state) { _updateEnabled = state; }
    /// Renders every dirty view of the window now.
    void UpdateElements();

protected:
    void Bind(WiredControllerBase& controller);
    void InitializeChildren();
    Animator* SubAnimator() const;

    /// Shows a state on a view that is only made, from a template, when it is first not disabled.
    /// Answers whether there is a view.
    template <class TView>
    bool SetSpawnableState(const typename TView::ViewData& state, std::string_view resourcePath, SceneObject& parent,
                           Ref<TView>& view, int childIndex = -1) {
        if (!view && state.Disabled)
            return false;
        if (!view)
            view = Spawn(resourcePath, parent, childIndex).RequireComponent<TView>();
        view->SetState(state);
        return true;
    }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    SceneObject& Spawn(std::string_view resourcePath, SceneObject& parent, int childIndex);
    Async<> AnimationRoutine();

    Inject<Templates> _templates;
    Ref<WiredControllerBase> _controller;
    Async<> _routine;
    bool _updateEnabled = true;
};

/// Sends a window event from a view, as its buttons would: to the nearest wired window at or above `from`.
void DispatchToWindow(const SceneObject& from, std::string_view subtype, std::any data);

/// The state of a window that has none.
struct EmptyViewData {
    bool operator==(const EmptyViewData&) const = default;
};

/// A window that binds itself to its controller when its template is instantiated.
template <class TController, class TState = EmptyViewData>
class WiredWindow : public AWiredWindow, public ISetState<TState> {
public:
    using ViewData = TState;

    /// Hands the parts of the state to the window's views.
    void SetState(const TState& state) override {}

protected:
    void OnCreated() override { Bind(*Controller); }

    Inject<TController> Controller;
};
