/*
 * Turns the names used in config tables into animator flags.
 */
#include "game/altbuilding/config/AnimatorParams.h"

std::optional<AnimatorParams> AnimatorParamExtensions::StringToParam(std::string_view name) {
    using enum AnimatorParams;
    constexpr std::pair<std::string_view, AnimatorParams> params[] = {
        {"preview", Preview}, {"bag", Bag}, {"hand_prop", HandProp}, {"effects", Effects}};
    for (const auto& [known, param] : params)
        if (known == name)
            return param;
    return std::nullopt;
}

AnimatorParams AnimatorParamExtensions::ToAnimatorParams(const std::vector<std::string>& names) {
    // Flags are combined with XOR: "bag", "effects" gives 4 ^ 16 = 20, but "bag", "bag", "effects"
    // gives 16. An unknown name adds None and changes nothing.
    AnimatorParams flags = AnimatorParams::None;
    for (const std::string& name : names)
        flags = flags ^ StringToParam(name).value_or(AnimatorParams::None);
    return flags;
}
