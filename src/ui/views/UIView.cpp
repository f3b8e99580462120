/*
 * Turns the dirty flag into a render at activation, on enabling or in the frame's update,
 * whichever comes first. Update then polls the subscriptions, and sleeps only when there are none.
 */
#include "ui/views/UIView.h"

void UIViewBase::SetActive(bool state) {
    _active = state;
    Object().SetActive(state);
    // If enabling the object has already rendered it, the flag is clear and this does not render
    // twice.
    if (state && std::exchange(_dirty, false))
        Render();
}

void UIViewBase::SetUp(IUIWindow& window) {
    if (std::exchange(_isSetUp, true))
        return;
    _uiWindow = window;
    DoSetUp(window);
}

IUIWindow* UIViewBase::FindWindow() {
    if (!_uiWindow)
        _uiWindow = Object().GetComponentInParent<IUIWindow>();
    return _uiWindow.Get();
}

void UIViewBase::AddSubscription(std::unique_ptr<IUpdatableSubscription> subscription) {
    _updatableSubscriptions.push_back(std::move(subscription));
    WakeUp();
}

void UIViewBase::Update() {
    if (SkipUpdate)
        return;
    RenderIfDirty();
    // An index stays valid if a subscription adds another while it is polled; iterators might not.
    for (size_t i = 0; i < _updatableSubscriptions.size(); ++i)
        _updatableSubscriptions[i]->Update();
    if (!_dirty && _updatableSubscriptions.empty() && HasSleepingUpdate())
        SleepInUpdate();
}

void UIViewBase::OnEnable() {
    RenderIfDirty();
}

void UIViewBase::RenderIfDirty() {
    // Cleared before as well, so that a render which throws is not tried again in every frame.
    if (!std::exchange(_dirty, false))
        return;
    Render();
    // Drops any dirtying done by Render itself, which would otherwise repeat the render in the
    // next frame.
    _dirty = false;
}
