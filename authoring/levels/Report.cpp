/*
 * Formats the tuned win rates as text: a summary by group of levels, then a row for each level.
 * One pass fills both, and Main relies on the blank line between them.
 */
#include "authoring/levels/Report.h"

#include "engine/base/Format.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace levels {

namespace {

// The first ten levels form a group whatever their tier. The leading spaces matter, since the map
// sorts by name: a space comes before a digit, which puts " 71-100" ahead of "101-150".
std::string GroupOf(const LevelPlan& plan) {
    if (plan.Number <= 10)
        return "  1-10";
    if (plan.Tier != Tier::Normal)
        return ToString(plan.Tier);
    return plan.Number <= 40 ? " 11-40" : plan.Number <= 70 ? " 41-70" : plan.Number <= 100 ? " 71-100" : "101-150";
}

// Needs at least one rate. Rates of 0.4, 0.6 and 0.8 give a mean of 60, from 40 to 80.
std::string Spread(const std::vector<double>& rates) {
    const auto [low, high] = std::ranges::minmax(rates);
    const double mean = std::accumulate(rates.begin(), rates.end(), 0.0) / static_cast<double>(rates.size());
    return Format("{:3.0f} ({:3.0f} to {:3.0f})", 100 * mean, 100 * low, 100 * high);
}

std::string Describe(const SubLevel& sub) {
    const PairtileLayoutData& layout = sub.Setup.Layout;
    std::multiset<int> cards;
    for (size_t index = 0; index < layout.X.size(); ++index) {
        if (layout.EntityType[index] == BoardEntityType::Card)
            cards.insert(layout.ItemId[index]);
    }
    // The multiset holds one entry per card, and the set made from it one per item.
    const size_t kinds = std::set(cards.begin(), cards.end()).size();
    return Format("{:5} {:5} {:4} {:3.0f}", cards.size(), kinds, sub.Solution.size(), 100 * sub.WinRate);
}

} // namespace

std::string WinRateReport(const Source& source, const std::vector<Level>& levels) {
    std::map<std::string, std::array<std::vector<double>, 2>> groups;
    std::string rows;
    for (size_t index = 0; index < levels.size(); ++index) {
        // Plans and levels are matched by index, so both lists must be in the same order.
        const LevelPlan& plan = source.Levels[index];
        const auto& [easier, harder] = levels[index];
        groups[GroupOf(plan)][0].push_back(easier.WinRate);
        groups[GroupOf(plan)][1].push_back(harder.WinRate);
        rows += Format("{:5} {:8} {}   {}\n", plan.Number, ToString(plan.Tier), Describe(easier), Describe(harder));
    }
    std::string report =
        Format("The greedy player's wins in percent, over {} games for each sublevel.\n\n", GamesPerDeal);
    report += "levels   easier             harder\n";
    for (const auto& [name, rates] : groups)
        report += Format("{:8} {}   {}\n", name, Spread(rates[0]), Spread(rates[1]));
    return report + "\nlevel tier     cards kinds taps won   cards kinds taps won\n" + rows;
}

} // namespace levels
