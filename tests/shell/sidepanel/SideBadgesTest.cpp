/*
 * Checks two separate orders of the side badges: a badge's own number decides when it refreshes,
 * and a place's number where it stands within its column. Badge builds one whose refresh writes
 * its name to a shared log, so the order can be read back afterwards.
 */
#include "shell/sidepanel/SideBadges.h"

#include <gtest/gtest.h>

namespace {

/// A badge that notes its refreshes, with one place per (column, order).
SideBadge Badge(std::string name, int order, std::vector<std::pair<SideColumn, int>> places,
                std::vector<std::string>& log) {
    // The name is copied because the lambda outlives this call, while the log is held by reference
    // and has to outlive the badges.
    SideBadge badge{.Name = name, .Order = order, .Refresh = [&log, name] { log.push_back(name); }};
    for (const auto& [column, place] : places)
        badge.Places.push_back({column, place, {}});
    return badge;
}

TEST(SideBadgesTest, BadgesRefreshInTheirOrderAndStandByColumnAndPlaceWhateverTheOrderTheyWereAdded) {
    std::vector<std::string> log;
    SideBadges badges;
    badges.Add(Badge("offers", 110, {{SideColumn::LeftTop, 90}, {SideColumn::Right, 70}}, log));
    badges.Add(Badge("tournaments", 40, {{SideColumn::Right, 10}}, log));
    badges.Add(Badge("events", 90, {{SideColumn::BuildSection, 10}, {SideColumn::Right, 40}}, log));
    badges.Add(Badge("store events", 10, {{SideColumn::LeftTop, 70}}, log));

    badges.RefreshAll();
    EXPECT_EQ(log, (std::vector<std::string>{"store events", "tournaments", "events", "offers"}));

    std::vector<std::pair<SideColumn, int>> places;
    for (const SideBadgePlace& place : badges.Places())
        places.emplace_back(place.Column, place.Order);
    // The column is compared before the number: BuildSection comes last although its place is 10.
    EXPECT_EQ(places, (std::vector<std::pair<SideColumn, int>>{{SideColumn::LeftTop, 70},
                                                               {SideColumn::LeftTop, 90},
                                                               {SideColumn::Right, 10},
                                                               {SideColumn::Right, 40},
                                                               {SideColumn::Right, 70},
                                                               {SideColumn::BuildSection, 10}}));
}

TEST(SideBadgesTest, OnlyARefreshThatReinitializesSeesTheFlag) {
    SideBadges badges;
    std::vector<bool> seen;
    badges.Add({.Name = "events", .Refresh = [&] { seen.push_back(badges.Reinitializing()); }});
    // Reinitialize runs the refresh itself while the flag is up, and lowers it again before the
    // plain RefreshAll that follows.
    badges.Reinitialize();
    badges.RefreshAll();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

} // namespace
