/*
 * Gives a target its JSON fields, its log text and a numeric sort key.
 */
#include "commerce/shop/CommerceTarget.h"

#include "core/Saturating.h"
#include "engine/base/Format.h"
#include "engine/json/JsonFields.h"

JSON_FIELDS(CommerceTarget, Type, Target, SubTarget)

std::string CommerceTarget::ToString() const {
    return Format("CommerceTarget Type: {} Target: {}", ::ToString(Type), Target);
}

int64_t CommerceTargetComparable::Default(const CommerceTarget& target) {
    // Type 3, Target 2 and SubTarget 4 give 300204. Unsigned arithmetic makes a large value wrap,
    // where signed overflow would be undefined.
    const uint32_t wrapped = static_cast<uint32_t>(target.Type) * 100'000 + static_cast<uint32_t>(target.Target) * 100;
    return Saturating::Add(int64_t{static_cast<int32_t>(wrapped)}, target.SubTarget);
}
