#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Flags, each of which drives the boolean of that name in a character's animator.
enum class AnimatorParams { None = 0, Preview = 2, Bag = 4, HandProp = 8, Effects = 16 };

constexpr AnimatorParams operator|(AnimatorParams a, AnimatorParams b) {
    return AnimatorParams(int(a) | int(b));
}
constexpr AnimatorParams operator&(AnimatorParams a, AnimatorParams b) {
    return AnimatorParams(int(a) & int(b));
}
constexpr AnimatorParams operator^(AnimatorParams a, AnimatorParams b) {
    return AnimatorParams(int(a) ^ int(b));
}
constexpr AnimatorParams operator~(AnimatorParams flags) {
    return AnimatorParams(~int(flags));
}

namespace AnimatorParamExtensions {

/// Knows "preview", "bag", "hand_prop" and "effects".
std::optional<AnimatorParams> StringToParam(std::string_view name);
/// A name that comes twice cancels out.
AnimatorParams ToAnimatorParams(const std::vector<std::string>& names);

} // namespace AnimatorParamExtensions
