#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Child.h"
#include "ui/views/ViewContracts.h"

/// The part of `RefreshUIView` that does not depend on the data.
/// `hide-by="group"` or `"canvas"` hides the view through that component of its object, which then stays active.
class RefreshUIViewBase : public Component {
public:
    virtual void Render() = 0;

protected:
    void Configure(const Markup& markup) override;
    virtual bool IsActive() const;
    virtual void SetActive(bool state);
    /// Null outside a window.
    IUIWindow* FindWindow() const { return Object().GetComponentInParent<IUIWindow>(); }

private:
    NESTED_ENUM(HideBy, Object, Group, Canvas);

    HideBy _hideBy{};
};

/// A view that renders the moment its shared object announces a change, and at no other. Views may share an object.
template <class T>
class RefreshUIView : public RefreshUIViewBase, public SharedStateView<T> {
public:
    using SharedStateView<T>::State;

    void SetState(const std::shared_ptr<T>& state) override {
        if (!this->IsNew(state))
            return;
        State = state;
        if constexpr (IDirty<T>)
            State->Dirtied.Add(this, &RefreshUIView::InnerRender);
    }

private:
    void InnerRender() {
        if constexpr (IViewData<T>)
            if (IsActive() == State->Disabled)
                SetActive(!State->Disabled);
        Render();
    }
};
