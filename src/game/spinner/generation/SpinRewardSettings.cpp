/*
 * Multiplies every amount of a reward table by one factor and lists the table's fields for JSON.
 */
#include "game/spinner/generation/SpinRewardSettings.h"

#include "core/Saturating.h"
#include "engine/json/JsonFields.h"

namespace {

template <class Scale>
SpinRewardSettings ScaleEach(const SpinRewardSettings& settings, Scale scale) {
    // The values are positional and must follow the order of the struct's fields; a new amount has
    // to be added here as well as to the JSON list. The shield flag passes through unscaled.
    return {scale(settings.S1),   scale(settings.S2),         scale(settings.S3),     scale(settings.L1),
            scale(settings.L2),   scale(settings.L3),         scale(settings.Attack), scale(settings.DoubleAttack),
            scale(settings.Raid), scale(settings.DoubleRaid), settings.IsShielded};
}

} // namespace

SpinRewardSettings SpinRewardSettings::operator*(double factor) const {
    return ScaleEach(*this,
                     [factor](int64_t amount) { return Saturating::Truncate(static_cast<double>(amount) * factor); });
}

SpinRewardSettings SpinRewardSettings::operator*(int64_t factor) const {
    return ScaleEach(*this, [factor](int64_t amount) {
        // Unsigned multiplication makes the wrap well defined, where signed overflow would be
        // undefined behaviour.
        return static_cast<int64_t>(static_cast<uint64_t>(amount) * static_cast<uint64_t>(factor));
    });
}

JSON_FIELDS(SpinRewardSettings, S1, S2, S3, L1, L2, L3, Attack, DoubleAttack, Raid, DoubleRaid, IsShielded)
