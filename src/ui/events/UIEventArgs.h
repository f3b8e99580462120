#pragma once

#include <any>
#include <string>
#include <string_view>

namespace UIEventType {
inline constexpr std::string_view Click = "CLICK";
inline constexpr std::string_view EditInput = "EDIT_INPUT";
inline constexpr std::string_view Animator = "ANIMATOR";
} // namespace UIEventType

/// Something that happened inside a window, on its way from a view to the controller.
struct UIEventArgs {
    /// As a rule the state of the view that was pressed, or the new text of an input.
    std::any Data;
    std::string EventType;
    /// The name of the action, such as "CLOSE".
    std::string EventSubtype;
};
