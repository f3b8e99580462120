/*
 * Translates between typed addresses and the asset names built from them. DoTranslate formats a
 * name, and DoReverseTranslate takes it apart with a regular expression and gives nothing when the
 * name does not fit. Each format and its pattern must change together, or names that are written
 * can no longer be read back.
 */
#include "game/altbuilding/AltTranslators.h"

#include "core/text/Regex.h"
#include "engine/base/Format.h"
#include "engine/base/Parse.h"

namespace {

using NameGroups = std::optional<std::vector<std::string>>;

/// From a match whose first two groups are the chapter and the location.
std::optional<LocationAddress> LocationInName(const NameGroups& groups) {
    if (!groups)
        return std::nullopt;
    // Index 0 holds the whole match, so the captured groups start at 1.
    const auto chapter = ParseInt((*groups)[1]);
    const auto location = ParseInt((*groups)[2]);
    return chapter && location ? std::optional(LocationAddress{*chapter, *location}) : std::nullopt;
}

/// From a match whose first two groups are the base and the option.
std::optional<AltDecorationAddress> DecorationInName(const NameGroups& groups) {
    const auto option = groups ? ParseInt((*groups)[2]) : std::nullopt;
    if (!option)
        return std::nullopt;
    // The last group is the damage suffix only in patterns that capture one. For a shop icon the
    // last group is the option's digits, so Damaged comes out false.
    return AltDecorationAddress{(*groups)[1], groups->back() == "_broken", *option};
}

} // namespace

std::optional<StringHash> LocationAssetTranslator::DoTranslate(const LocationAddress& key) const {
    return Format("alt_location_{}_{}", key.Chapter, key.Location);
}

std::optional<LocationAddress> LocationAssetTranslator::DoReverseTranslate(const StringHash& name) const {
    // Being static, the pattern is compiled on the first call only.
    static const Regex pattern(R"(alt_location_(\d+)_(\d+))");
    return LocationInName(pattern.TryMatch(name.Value()));
}

std::optional<StringHash> AltModelTranslator::DoTranslate(const LocationAddress& key) const {
    return Format("alt_model_{}_{}", key.Chapter, key.Location);
}

std::optional<LocationAddress> AltModelTranslator::DoReverseTranslate(const StringHash& name) const {
    // The groups accept any text here, so it is ParseInt that rejects names whose parts are not
    // numbers.
    static const Regex pattern("alt_model_(.+)_(.+)");
    return LocationInName(pattern.TryMatch(name.Value()));
}

std::optional<StringHash> AltModelAnimationTranslator::DoTranslate(const ModelAnimations& key) const {
    using enum ModelAnimations::AnimationType;
    // Any type other than Home and Raid gets no suffix.
    const char* suffix = key.Type == Home ? "_home" : key.Type == Raid ? "_raid" : "";
    return Format("alt_anim_{}_{}{}", key.LocationAddress.Chapter, key.LocationAddress.Location, suffix);
}

std::optional<ModelAnimations> AltModelAnimationTranslator::DoReverseTranslate(const StringHash& name) const {
    using enum ModelAnimations::AnimationType;
    // The suffix is required, so "alt_anim_2_5_raid" reads back as chapter 2, location 5 and Raid,
    // while "alt_anim_2_5" gives nothing.
    static const Regex pattern(R"(alt_anim_(\d+)_(\d+)_(home|raid))");
    const NameGroups groups = pattern.TryMatch(name.Value());
    const auto location = LocationInName(groups);
    if (!location)
        return std::nullopt;
    // groups can be dereferenced here, since LocationInName returns nothing when there was no
    // match.
    return ModelAnimations{*location, (*groups)[3] == "home" ? Home : Raid};
}

std::optional<StringHash> AltModelCustomizationTranslator::DoTranslate(const ModelCustomizationSlot& key) const {
    return Format("alt_mat_{}_{}_{}_{}", key.Address.Chapter, key.Address.Location, key.Slot.Value(), key.Option);
}

std::optional<ModelCustomizationSlot>
AltModelCustomizationTranslator::DoReverseTranslate(const StringHash& name) const {
    // The slot may itself contain underscores, because the final group is tied to the end of the
    // name: "alt_mat_1_2_hair_long_4" gives slot "hair_long" and option 4.
    static const Regex pattern(R"(alt_mat_(\d+)_(\d+)_(.+)_(\d+)$)");
    const NameGroups groups = pattern.TryMatch(name.Value());
    const auto location = LocationInName(groups);
    const auto option = location ? ParseInt((*groups)[4]) : std::nullopt;
    if (!option)
        return std::nullopt;
    return ModelCustomizationSlot{*location, (*groups)[3], *option};
}

std::optional<StringHash> AltDecorTranslatorHq::DoTranslate(const AltDecorationAddress& key) const {
    return Format("alt_dec_{}_{}{}", key.BaseUrl.Value(), key.Option, key.Damaged ? "_broken" : "");
}

std::optional<AltDecorationAddress> AltDecorTranslatorHq::DoReverseTranslate(const StringHash& name) const {
    // The first group is greedy, so the base keeps its own numbers: "alt_dec_tree_2_3_broken"
    // gives base "tree_2", option 3 and Damaged.
    static const Regex pattern(R"(alt_dec_(.+)_(\d+)(_broken)?$)");
    return DecorationInName(pattern.TryMatch(name.Value()));
}

std::optional<StringHash> AltShopIconTranslator::DoTranslate(const AltDecorationAddress& key) const {
    // Damaged is left out, so both conditions of a decoration share one icon.
    return Format("{}_{}", key.BaseUrl.Value(), key.Option);
}

std::optional<AltDecorationAddress> AltShopIconTranslator::DoReverseTranslate(const StringHash& name) const {
    // With no prefix to check, any name that ends in an underscore and digits fits.
    static const Regex pattern(R"((.+)_(\d+)$)");
    return DecorationInName(pattern.TryMatch(name.Value()));
}

std::optional<StringHash> AltStringTranslatorHq::DoTranslate(const AltStringAddress& key) const {
    // The address already is the name, so both directions pass the text through and neither one
    // rejects anything.
    return key.Address;
}

std::optional<AltStringAddress> AltStringTranslatorHq::DoReverseTranslate(const StringHash& name) const {
    return AltStringAddress(name.Value());
}

std::optional<StringHash> AltDecorNameTranslator::DoTranslate(const DecorResourceItem& key) const {
    return Format("Decor_{}_{}", key.BaseAddress.Value(), key.Option);
}

std::optional<DecorResourceItem> AltDecorNameTranslator::DoReverseTranslate(const StringHash&) const {
    // These names are only built, so reading one back gives nothing for any input.
    return std::nullopt;
}
