#pragma once

#include "engine/base/Enum.h"

#include <vector>

class Json;

/// The segments into which the server sorts players.
NAMED_ENUM(AudienceType, Regular = 0, Ads = 100001, Fish = 100003, Dolphin = 100004, Whale = 100005, Zeus = 100006,
           ShopGuru = 100011, InviteBadge = 100020, InterstitialAds = 100021, LimitedRewarded = 100031,
           LimitedAds = 100032);

namespace ProfileDataExtension {

/// The "Audiences" of a server answer. An unknown one counts as `Regular`, and so does having none.
std::vector<AudienceType> ParseAudienceType(const Json& answer);

} // namespace ProfileDataExtension
