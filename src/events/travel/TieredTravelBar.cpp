/*
 * Converts between tiers, progress and places on a bar running from 0 to 1, using four unevenly
 * spaced marks. Position turns progress into a bar value, and TiersReached turns bar values back
 * into tier counts. The two agree only while the thresholds passed in come from the same marks, as
 * SetTierThresholds gives them.
 */
#include "events/travel/TieredTravelBar.h"

#include <algorithm>
#include <array>

namespace TieredTravelBar {
namespace {

constexpr std::array<float, 4> Marks{0.135f, 0.42f, 0.71f, 1.0f};

float Mark(int index) {
    return index >= 0 && index < static_cast<int>(Marks.size()) ? Marks[index] : 0;
}

} // namespace

std::vector<float> SetTierThresholds(int count) {
    std::vector<float> thresholds;
    for (int index = 0; index < count; ++index)
        thresholds.push_back(Mark(index));
    return thresholds;
}

float GetAllTierProgressAmount(int completed, bool next) {
    if (next)
        return completed >= 3 ? 1.0f : Mark(std::max(completed, 0));
    return completed <= 0 ? 0 : Mark(completed - 1);
}

float Position(const std::vector<int>& cumulativeGoals, int progress) {
    int reached = 0;
    int low = 0;
    int high = 0;
    bool open = false;
    // Goals may come in any order, since low ends as the greatest goal reached and high as the
    // least one still ahead. For goals 40, 30, 20, 10 and progress 15 the result is 0.135 + 0.285
    // / 10 * 5 = 0.2775.
    for (const int goal : cumulativeGoals) {
        if (goal <= progress) {
            ++reached;
            low = std::max(low, goal);
        } else if (!open || goal < high) {
            high = goal;
            open = true;
        }
    }
    const float from = reached == 0 ? 0 : reached >= 4 ? 1.0f : Mark(reached - 1);
    const float to = reached >= 4 ? 1.0f : Mark(reached);
    if (high == low)
        return 0;
    return from + (to - from) / static_cast<float>(high - low) * static_cast<float>(progress - low);
}

std::vector<int> TiersReached(float value, const std::vector<float>& thresholds, int& reached) {
    std::vector<int> announced;
    for (int index = 0; index < static_cast<int>(thresholds.size()); ++index) {
        // Raising reached inside the loop lets one call announce several tiers: from 1, a value of
        // 0.71 gives 2 and 3.
        if (value >= thresholds[index] && index >= reached)
            announced.push_back(++reached);
    }
    return announced;
}

} // namespace TieredTravelBar
