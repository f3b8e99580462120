#pragma once

#include "data/GameStats.h"
#include "data/Library.h"

namespace Privacy {

/// Whether anything may go to the outside analytics and attribution services. The game's own telemetry does not ask.
inline bool AllowsAnalytics(Library& data) {
    const auto stats = data.Get<GameStats>();
    return stats && stats->SupportPrivacyPolicy;
}

} // namespace Privacy
