/*
 * Runs the lifecycle of a window and passes its hooks on to its controller. Bind has to come
 * before the hooks, since they use the controller without a null check. A close either deactivates
 * the object at once or plays an animation first; both ways end in Close, and the disable hook
 * then has the controller announce it.
 */
#include "ui/windows/WiredWindow.h"

#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/scene/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/views/WindowElements.h"
#include "ui/windows/WiredController.h"

// Climbs from the view to its ancestors and stops at the first window; with none above, the event
// is dropped.
void DispatchToWindow(const SceneObject& from, std::string_view subtype, std::any data) {
    for (const SceneObject* object = &from; object; object = object->Parent())
        if (auto* window = object->GetComponent<AWiredWindow>())
            return window->EventDispatcher().Dispatch({std::move(data), "Click", std::string(subtype)});
}

void AWiredWindow::Bind(WiredControllerBase& controller) {
    _controller = controller;
    Active = Object().IsActiveSelf();
    controller.BindWindow(*this);
}

Animator* AWiredWindow::SubAnimator() const {
    return Object().GetComponent<Animator>();
}

void AWiredWindow::InitializeChildren() {
    SetUpElements(Object(), *this);
}

void AWiredWindow::UpdateElements() {
    for (IWindowElement* element : GetWindowElements(Object()))
        element->UpdateElement();
}

SceneObject& AWiredWindow::Spawn(std::string_view resourcePath, SceneObject& parent, int childIndex) {
    SceneObject& object = _templates->Instantiate(resourcePath, parent);
    if (childIndex != -1)
        object.SetSiblingIndex(childIndex);
    // An object made from a template gets the same set-up that InitializeChildren gives the
    // window's own object.
    SetUpElements(object, *this);
    return object;
}

void AWiredWindow::CloseWithAnimation() {
    if (!CheckIfHasAnimator() || !Object().IsActiveInHierarchy())
        return Close();
    if (IsClosing())
        return;
    Object().GetOrAddComponent<CanvasGroup>().SetInteractable(false);
    SubAnimator()->SetTrigger("Close");
    // The running routine is what IsClosing reports, so it also guards against a second trigger.
    _routine = StartRoutine(AnimationRoutine());
}

Async<> AWiredWindow::AnimationRoutine() {
    constexpr double CloseSeconds = 0.1;
    co_await Delay(CloseSeconds);
    Close();
}

void AWiredWindow::Close() {
    // Asked before the cancel, which would end the routine and leave the buttons dead at the next
    // opening.
    if (IsClosing())
        Object().RequireComponent<CanvasGroup>().SetInteractable(true);
    _routine.Cancel();
    SetActive(false);
}

void AWiredWindow::Awake() {
    // Its controller goes on deciding while what the window shows rests.
    StepAtRest();
    InitializeChildren();
}

void AWiredWindow::OnEnable() {
    _controller->OnOpen();
}

void AWiredWindow::Start() {
    // Gives one update even when EnableUpdate has switched the later ones off.
    _controller->OnUpdate();
}

void AWiredWindow::Update() {
    if (_updateEnabled)
        _controller->OnUpdate();
}

void AWiredWindow::OnDisable() {
    _controller->AnnounceClose(CheckIfHasAnimator());
}
