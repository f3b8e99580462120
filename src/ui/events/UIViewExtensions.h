#pragma once

#include "ui/events/AnimatorSubscription.h"
#include "ui/events/UIEventArgs.h"

#include <functional>

class Animator;
class Button;
class ButtonDelegate;
class Component;
class TextInput;
class UIViewBase;

/// Connects controls to the window around them, for what a button's `event` attribute cannot say.
/// Each `TrySubscribe` answers false, and binds nothing, when the control is missing or lies in no window.
namespace UIViewExtensions {

using DataGetter = std::function<std::any()>;
using SubtypeGetter = std::function<std::string()>;

/// Sends an event to the window that `from` lies in, if there is one.
void Send(const Component& from, std::string_view subtype, std::any data = {},
          std::string_view type = UIEventType::Click);
/// The state of the nearest view on or above a component's object.
std::any NearestState(const Component& from);

/// Without a getter the event carries the nearest view's state at the time of the click.
bool TrySubscribe(Button* button, std::string subtype, DataGetter data = {},
                  std::string_view type = UIEventType::Click);
bool TrySubscribe(Button* button, SubtypeGetter subtype, DataGetter data = {},
                  std::string_view type = UIEventType::Click);
/// The game's own button, bound with a fixed subtype, sends no event type unless it is given one, so a listener
/// that asks for "CLICK" does not hear it. Bound with a subtype getter, it sends "CLICK" as every button does.
bool TrySubscribe(ButtonDelegate* button, std::string subtype, DataGetter data = {}, std::string_view type = {});
/// The event carries the button itself, as a `Ref<Button>`, and no event type.
bool TrySubscribeToButton(Button* button, std::string subtype);

/// The event carries the whole new text, as a `std::string`, after every change.
bool TrySubscribe(TextInput* input, std::string subtype, std::string_view type = UIEventType::EditInput);
bool TrySubscribe(TextInput* input, SubtypeGetter subtype, std::string_view type = UIEventType::EditInput);

bool TrySubscribe(Animator* animator, UIViewBase& view, AnimatorSubscription subscription);

} // namespace UIViewExtensions
