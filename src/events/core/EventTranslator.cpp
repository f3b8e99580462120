#include "events/core/EventTranslator.h"

#include "engine/base/Format.h"
#include "engine/base/Parse.h"

namespace {

constexpr std::string_view EventBundlePrefix = "event_";

} // namespace

std::optional<StringHash> EventTranslator::DoTranslate(const TlEventType& key) const {
    return Format("{}{}", EventBundlePrefix, static_cast<int>(key));
}

std::optional<TlEventType> EventTranslator::DoReverseTranslate(const StringHash& name) const {
    if (!name.Value().starts_with(EventBundlePrefix))
        return std::nullopt;
    const auto number = ParseInt(name.Value().substr(EventBundlePrefix.size()));
    return number ? std::optional(static_cast<TlEventType>(*number)) : std::nullopt;
}
