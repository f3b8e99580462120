/*
 * Binds buttons, text inputs and animators to the event channel of the window around them. The
 * button and input overloads end in the one that takes a subtype getter, whose handler calls
 * `Send`. `Send` looks the window up again for each event, so a control moved to another window
 * reports there, whereas an animator subscription keeps the window it was made with.
 */
#include "ui/events/UIViewExtensions.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "ui/events/AnimatorStateSubscription.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIEventDispatcher.h"
#include "ui/views/UIView.h"

namespace {

IUIWindow* WindowAround(const Component* component) {
    return component ? component->Object().GetComponentInParent<IUIWindow>() : nullptr;
}

} // namespace

// Outside any window the event is dropped silently.
void UIViewExtensions::Send(const Component& from, std::string_view subtype, std::any data, std::string_view type) {
    if (IUIWindow* window = WindowAround(&from))
        window->EventDispatcher().Dispatch({std::move(data), std::string(type), std::string(subtype)});
}

// Climbs from the component's object to the window and no further, so a view outside the window
// never supplies the state. The view is tested before the window, so a window's own object can
// still answer. Without a view the result is an empty `std::any`.
std::any UIViewExtensions::NearestState(const Component& from) {
    for (const SceneObject* object = &from.Object(); object; object = object->Parent()) {
        if (const auto* view = object->GetComponent<IHaveState>())
            return view->StateForEvents();
        if (object->GetComponent<IUIWindow>())
            break;
    }
    return {};
}

bool UIViewExtensions::TrySubscribe(Button* button, std::string subtype, DataGetter data, std::string_view type) {
    return TrySubscribe(button, [subtype = std::move(subtype)] { return subtype; }, std::move(data), type);
}

bool UIViewExtensions::TrySubscribe(Button* button, SubtypeGetter subtype, DataGetter data, std::string_view type) {
    if (!subtype || !WindowAround(button))
        return false;
    // The getters run at each click, not at binding, and the data is fetched before the subtype.
    // The button owns its own handler, so the captured pointer is not used after the button is
    // gone.
    button->Clicked.Add(button, [=, type = std::string(type)] {
        std::any carried = data ? data() : NearestState(*button);
        Send(*button, subtype(), std::move(carried), type);
    });
    return true;
}

bool UIViewExtensions::TrySubscribe(ButtonDelegate* button, std::string subtype, DataGetter data,
                                    std::string_view type) {
    // The cast selects the `Button` overload; without it this function would call itself forever.
    // `type` is passed on explicitly, or the other overload's "CLICK" would take its place.
    return TrySubscribe(static_cast<Button*>(button), std::move(subtype), std::move(data), type);
}

bool UIViewExtensions::TrySubscribeToButton(Button* button, std::string subtype) {
    // A listener must ask for `Ref<Button>` exactly, as `std::any` does not convert to `Button*`.
    return TrySubscribe(button, std::move(subtype), [button] { return Ref<Button>(button); }, "");
}

bool UIViewExtensions::TrySubscribe(TextInput* input, std::string subtype, std::string_view type) {
    return TrySubscribe(input, [subtype = std::move(subtype)] { return subtype; }, type);
}

bool UIViewExtensions::TrySubscribe(TextInput* input, SubtypeGetter subtype, std::string_view type) {
    if (!subtype || !WindowAround(input))
        return false;
    input->ValueChanged.Add(
        input, [=, type = std::string(type)](const std::string& text) { Send(*input, subtype(), text, type); });
    return true;
}

bool UIViewExtensions::TrySubscribe(Animator* animator, UIViewBase& view, AnimatorSubscription subscription) {
    IUIWindow* window = WindowAround(&view);
    // The view takes ownership of the subscription. The window is sought around the view, not
    // around the animator.
    if (window)
        view.AddSubscription(std::make_unique<AnimatorStateSubscription>(*window, animator, std::move(subscription)));
    return window != nullptr;
}
