#pragma once

#include "ui/views/UIView.h"

/// A view of a shared object that announces its changes. One object drives one view: the last to take it.
/// A shown view renders inside the announcement, a hidden one when it is next shown.
template <class T>
class ObjectUIView : public UIViewBase, public SharedStateView<T> {
public:
    /// Clean, it sleeps until it is dirtied or comes alive, unless a class below overrides this `Update`.
    using SleepingUpdate = ObjectUIView;
    using SharedStateView<T>::State;

    void SetState(const std::shared_ptr<T>& state) override {
        if (!this->IsNew(state))
            return;
        if constexpr (IDirty<T>) {
            if (State)
                State->Dirtied.Remove(this);
            state->Dirtied.Clear();
            state->Dirtied.Add(this, &ObjectUIView::OnDirtied);
        }
        if constexpr (IUpdatableState<T>) {
            state->UpdateState.Clear();
            state->UpdateState.Add(this, &ObjectUIView::UpdateState);
        }
        State = state;
        SetDirty();
        if constexpr (IViewData<T>)
            Object().SetActive(!State->Disabled);
    }

    void Update() override {
        if (IsDirty()) {
            SetDirty(false);
            FollowDisabled();
            Render();
        }
        if (!IsDirty() && this->HasSleepingUpdate())
            this->SleepInUpdate();
    }

protected:
    /// Refreshes a part of the view without a full render.
    virtual void UpdateState() {}

private:
    void OnDirtied() {
        SetDirty();
        FollowDisabled();
    }

    void FollowDisabled() {
        if constexpr (IViewData<T>)
            SetActive(!State->Disabled);
    }
};
