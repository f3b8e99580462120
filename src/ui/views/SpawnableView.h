#pragma once

#include "engine/di/Container.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "ui/views/UIView.h"
#include "ui/views/WindowElements.h"

/// A value record, shared between its owner and a view that may not exist yet.
template <class TViewData>
struct ViewDataWrapper : ObjectViewData {
    TViewData ViewData{};
};

/// Keeps an existing view in step with a wrapper.
template <class TViewData>
class WrappedView : public Owner {
public:
    WrappedView(UIView<TViewData>& view, std::shared_ptr<ViewDataWrapper<TViewData>> wrapper)
        : _view(view), _wrapper(std::move(wrapper)) {
        _wrapper->Dirtied.Clear();
        _wrapper->Dirtied.Add(this, [this] {
            _view->SetState(_wrapper->ViewData);
            _view->SetActive(!_wrapper->Disabled);
        });
    }

private:
    Ref<UIView<TViewData>> _view;
    std::shared_ptr<ViewDataWrapper<TViewData>> _wrapper;
};

/// Holds one view, which it makes from a template when its data first needs showing.
template <class TViewData>
class BaseSpawnableRefreshableView : public Owner, public IOrderView {
public:
    BaseSpawnableRefreshableView(SceneObject& parent, IUIWindow& window) : Parent(parent), _window(window) {}

    /// Renders nothing: the owner invokes the wrapper's `Dirtied` for that.
    void SetState(std::shared_ptr<ViewDataWrapper<TViewData>> state) {
        State = std::move(state);
        State->Dirtied.Clear();
        State->Dirtied.Add(this, &BaseSpawnableRefreshableView::Render);
    }

    void Render() {
        if (!State->Disabled && (!View || NeedsViewChange(State->ViewData))) {
            DestroyView();
            View = CreateView(State->ViewData);
        }
        if (!View)
            return;
        View->Object().SetActive(!State->Disabled);
        if (State->Disabled)
            return;
        View->SetState(State->ViewData);
        View->Render();
        _needReorder = true;
        ++PlacesAsked;
    }

    bool Active() const override { return View && !State->Disabled; }
    /// The object that it made, shown or not, or null while it has made none.
    SceneObject* Spawned() const { return View ? &View->Object() : nullptr; }
    /// Whether its slot is hidden; a view without data counts as hidden.
    bool Disabled() const { return !State || State->Disabled; }
    bool NeedReorder() const override { return _needReorder; }
    void SetOrder(int order) override {
        if (View)
            View->Object().SetSiblingIndex(order);
        _needReorder = false;
    }

protected:
    /// Null if there is no template for that data.
    virtual Template GetResource(const TViewData& viewData) = 0;
    virtual bool NeedsViewChange(const TViewData& viewData) const { return false; }

    Template LoadTemplate(std::string_view path) const {
        return Parent->OwningScene().Services().template Resolve<Templates>().TryLoad(path);
    }

    void DestroyView() {
        if (View)
            View->Object().Destroy();
    }

    Ref<UIView<TViewData>> View;
    std::shared_ptr<ViewDataWrapper<TViewData>> State;
    Ref<SceneObject> Parent;

private:
    UIView<TViewData>* CreateView(const TViewData& viewData) {
        const Template resource = GetResource(viewData);
        if (!resource)
            return nullptr;
        SceneObject& object = Templates::Instantiate(resource, *Parent);
        SetUpElements(object, *_window);
        return object.GetComponent<UIView<TViewData>>();
    }

    Ref<IUIWindow> _window;
    bool _needReorder = false;
};

/// A spawnable view whose template is always the same.
template <class TViewData>
class PathSpawnableRefreshableView : public BaseSpawnableRefreshableView<TViewData> {
public:
    PathSpawnableRefreshableView(std::string resourcePath, SceneObject& parent, IUIWindow& window)
        : BaseSpawnableRefreshableView<TViewData>(parent, window), ResourcePath(std::move(resourcePath)) {}

    const std::string ResourcePath;

protected:
    Template GetResource(const TViewData&) override { return this->LoadTemplate(ResourcePath); }
};
