#pragma once

#include <vector>

/// Where the tiered travel window's bar stands: the shown tiers sit at fixed marks along it, and between two marks
/// it runs in proportion to the progress between their goals.
namespace TieredTravelBar {

/// The mark of each shown tier, lowest first; 0 past the fourth.
std::vector<float> SetTierThresholds(int count);
/// The mark of `completed` reached tiers, or with `next` that of the next tier to reach.
float GetAllTierProgressAmount(int completed, bool next);
/// The bar's position for `progress` among tiers of these cumulative goals. A segment whose bounds coincide shows
/// an empty bar.
float Position(const std::vector<int>& cumulativeGoals, int progress);
/// The counts to announce as the bar reaches `value`, each one more than `reached`, which follows them.
std::vector<int> TiersReached(float value, const std::vector<float>& thresholds, int& reached);

} // namespace TieredTravelBar
