#pragma once

#include "engine/scene/Templates.h"
#include "ui/views/UIView.h"
#include "ui/views/WindowElements.h"

/// Shows a list on the fixed set of views below it in the template: the nearest ones that take a `T`, in order.
/// Items beyond the views are not shown, and views beyond the items are hidden. For object data `T` is the
/// `shared_ptr`. Views written under `deferred="true"` are made when the group is first given items.
template <class T>
class UIGroupView : public Component, public IUIView, public IWindowElement {
public:
    virtual void SetState(const std::vector<T>& viewDatas) {
        Object().SetActive(!viewDatas.empty());
        if (viewDatas.empty())
            return;
        const auto& elements = Elements();
        for (size_t i = viewDatas.size(); i < elements.size(); ++i)
            elements[i]->SetActive(false);
        for (size_t i = 0; i < std::min(viewDatas.size(), elements.size()); ++i) {
            dynamic_cast<ISetState<T>&>(*elements[i]).SetState(viewDatas[i]);
            if (!IsDisabled(viewDatas[i]))
                elements[i]->Object().SetActive(true);
        }
    }

    const std::vector<Ref<UIViewBase>>& Elements() {
        if (_elements.empty() && Templates::MakeDeferred(Object()) && Window)
            SetUpElements(Object(), *Window);
        if (_elements.empty())
            CollectElements(Object());
        return _elements;
    }

    bool IsActive() const final { return _active; }
    void SetActive(bool state) final { Object().SetActive(_active = state); }
    void SetUp(IUIWindow& window) final { Window = window; }
    void UpdateElement() final {}
    void Unload(IUIWindow& window) final {}

protected:
    /// For a group that adds views of its own: they are looked for again.
    void ForgetElements() { _elements.clear(); }

    Ref<IUIWindow> Window;

private:
    static bool IsDisabled(const T& item) {
        if constexpr (IViewData<T>)
            return item.Disabled;
        else if constexpr (requires { item->Disabled; })
            return item && item->Disabled;
        return false;
    }

    void CollectElements(const SceneObject& parent) {
        for (SceneObject* child : parent.Children()) {
            if (auto* element = dynamic_cast<UIViewBase*>(child->GetComponent<ISetState<T>>()))
                _elements.emplace_back(element);
            else
                CollectElements(*child);
        }
    }

    std::vector<Ref<UIViewBase>> _elements;
    bool _active = false;
};
