/*
 * Checks how team badges are numbered and how the badge and region windows list their choices and
 * report the one taken. The badge order is tried first on an invented settings object and then
 * through the game's own loader. The window tests subscribe to the signal, open the window through
 * the orchestrator, wait until it is open, read the list's states and then tap a row on the
 * screen. That order matters: the subscription has to stand before the tap, and the window has to
 * be open before its lists can be searched.
 */
#include "assets/game/SpriteSheetResourceLoader.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "social/teams/TeamsSettings.h"
#include "social/teams/edit/TeamBadgeChooserController.h"
#include "social/teams/edit/TeamBadgeChooserWindow.h"
#include "social/teams/edit/TeamBadgeLoader.h"
#include "social/teams/edit/TeamEditSignals.h"
#include "social/teams/regions/Countries.h"
#include "social/teams/regions/RegionSelectorController.h"
#include "tests/support/GameTest.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class TeamBadgesAndRegionsTest : public GameTest {
protected:
    // Loads at once, without frames in between, so that the expected sprite can be compared
    // directly with what the loader hands out.
    SpritePtr Sprite(const std::string& name) {
        return Get<SpriteSheetResourceLoader>().GetOrLoadSync({"teambadges", name})->Sprite;
    }
    /// The first shown row of the region selector with that title.
    void TapRow(std::string_view title) {
        // Activity is tested before the state is read, so the State of an inactive row is never
        // touched.
        for (const RegionEntry* row : Find("RegionSelector").GetComponentsInChildren<RegionEntry>())
            if (row->Object().IsActiveInHierarchy() && row->State->Title == title)
                return Tap(row->Object().WorldRect().Center());
        // Reached when no row matched, since a tap returns at once. FAIL returns from this method
        // alone, so the calling test runs on after it.
        FAIL() << title;
    }
    // Gives the first group of that type beneath the window, as a live reference. The window must
    // already be open.
    template <class Group>
    Group& List(std::string_view window) {
        return *Find(window).GetComponentInChildren<Group>();
    }
};

TEST_F(TeamBadgesAndRegionsTest, ABadgeNumberCountsTheBullsThenTheLionsThenTheMonkeys) {
    using enum BadgeType;
    TeamsVisualSettings settings;
    // Starts from an empty list whatever the settings hold by default, so that only the badges
    // below are ordered.
    settings.TeamBadges.clear();
    int id = 100;
    // The ids 100 to 111 go out in the order listed, with the kinds mixed and uneven: the bulls
    // get 102, 104, 107 and 110, the lions three ids and the monkeys five.
    for (const BadgeType type : {Monkey, Lion, Bull, Monkey, Bull, Lion, Monkey, Bull, Lion, Monkey, Bull, Monkey})
        settings.TeamBadges.push_back({type, id++, {"teambadges", ToString(type)}});
    std::vector<std::string> kinds;
    for (const auto& badge : settings.GetOrderedBadges())
        kinds.push_back(Format("{} {}", badge.Icon.SpriteName, badge.ID));
    // Badges are grouped by kind and keep their listed order within it. As the ids rise along the
    // list, this does not tell listed order from order by id.
    EXPECT_THAT(kinds, ElementsAre("Bull 102", "Bull 104", "Bull 107", "Bull 110", "Lion 101", "Lion 105", "Lion 108",
                                   "Monkey 100", "Monkey 103", "Monkey 106", "Monkey 109", "Monkey 111"));

    // The shipped crests: four of each kind.
    auto& loader = Get<TeamBadgeLoader>();
    ASSERT_EQ(loader.GetBadgeCount(), 12);
    // With four of each kind, the bulls take 0 to 3, the lions 4 to 7 and the monkeys 8 to 11, so
    // lion_1 is 4 and monkey_4 is 11.
    for (const auto& [badge, name] : {std::pair{0, "bull_1"}, {3, "bull_4"}, {4, "lion_1"}, {11, "monkey_4"}}) {
        SpritePtr sprite;
        EXPECT_TRUE(loader.GetSpriteFromID(badge, sprite));
        EXPECT_EQ(sprite, Sprite(name)) << badge;
    }
    // The out parameter starts with a known sprite, so that a refused number can be seen to leave
    // it alone. 12 is one past the last badge and -1 one before the first.
    SpritePtr kept = Sprite("lion_2");
    EXPECT_FALSE(loader.GetSpriteFromID(12, kept));
    EXPECT_FALSE(loader.GetSpriteFromID(-1, kept));
    EXPECT_EQ(kept, Sprite("lion_2"));
}

TEST_F(TeamBadgesAndRegionsTest, TheChooserListsTheBadgesInOrderAndTellsTheOneChosen) {
    std::vector<std::string> heard;
    Get<SignalBus>().Subscribe<TeamBadgeChosenSignal>(
        this, [&](const TeamBadgeChosenSignal& chosen) { heard.push_back(std::to_string(chosen.BadgeId)); });
    Get<UiOrchestrator>().Open<TeamBadgeChooserController>(5);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::TeamBadgeChooser); }));
    Seconds(1);
    std::vector<int> ids;
    for (const TeamBadgeEntryViewData& entry : List<TeamBadgeEntryGroup>("TeamBadgeChooser").States) {
        ids.push_back(entry.ID);
        EXPECT_NE(entry.Sprite, nullptr);
    }
    // The entries carry the running numbers 0 to 11, the same range that the loader accepts.
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // The second entry holds badge 1, so the signal must say 1. The lookup relies on the entry
    // components coming in the order of the list.
    Tap(Find("TeamBadgeChooser").GetComponentsInChildren<TeamBadgeEntry>().at(1)->Object().WorldRect().Center());
    EXPECT_THAT(heard, ElementsAre("1"));
    // Choosing a badge closes the window by itself; nothing else is tapped.
    EXPECT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::TeamBadgeChooser); }));
}

TEST_F(TeamBadgesAndRegionsTest, TheRegionsListTheFourCommonCountriesFirstAndThenAllOfThem) {
    const Countries& countries = Get<Countries>();
    EXPECT_EQ(countries.CountriesByCode.size(), 249);
    // Codes match exactly: an unknown code, an empty one and a lower-case one all give "None"
    // rather than an error.
    for (const auto& [code, name] : {std::pair{"GB", "United Kingdom"},
                                     {"US", "United States"},
                                     {"CZ", "Czechia"},
                                     {"MK", "Republic of North Macedonia"},
                                     {"BS", "Bahamas (the)"},
                                     {"ZZ", "None"},
                                     {"", "None"},
                                     {"gb", "None"}})
        EXPECT_EQ(countries.TryGetCountryByCode(code), name) << code;

    std::vector<std::string> codes;
    Get<SignalBus>().Subscribe<RegionChosenSignal>(
        this, [&](const RegionChosenSignal& chosen) { codes.push_back(chosen.Region->Code); });
    Get<UiOrchestrator>().Open<RegionSelectorController>();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::RegionSelector); }));
    Seconds(1);
    const auto& rows = List<RegionEntryGroup>("RegionSelector").States;
    // The 249 countries and the four common ones repeated above them make 253. The test stops here
    // on another size, as the lines below index into the list.
    ASSERT_EQ(rows.size(), 253);
    std::vector<std::string> titles;
    for (const auto& row : rows)
        titles.push_back(row->Title);
    EXPECT_THAT(std::vector(titles.begin(), titles.begin() + 6),
                ElementsAre("United States", "United Kingdom", "France", "Germany", "Afghanistan", "Åland Islands"));
    // Takes the first match and steps one on, so the name must be in the list, must not be its
    // last, and must not be one of the four common ones, whose first match is at the top.
    const auto after = [&](std::string_view name) { return *(std::ranges::find(titles, name) + 1); };
    // The full list follows neither plain bytes, which would put Åland Islands last, nor letters
    // without their accents, which would put Côte d'Ivoire before Czechia. Sorting it afresh
    // either way would break these expectations.
    EXPECT_EQ(after("Czechia"), "Côte d'Ivoire");
    EXPECT_EQ(after("Qatar"), "Republic of North Macedonia");
    EXPECT_EQ(after("Rwanda"), "Réunion");
    // The common countries are repeated at the top, not moved there: both still stand at their own
    // place further down.
    EXPECT_EQ(after("United Arab Emirates (the)"), "United Kingdom");
    EXPECT_EQ(after("United States Minor Outlying Islands (the)"), "United States");

    // The United Kingdom at the top and at its place are the same choice.
    TapRow("United Kingdom");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::RegionSelector); }));
    Get<UiOrchestrator>().Open<RegionSelectorController>();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::RegionSelector); }));
    // The reopened window must hold 253 rows again; rows added to those of the first opening would
    // make 506.
    auto& list = List<RegionEntryGroup>("RegionSelector");
    EXPECT_EQ(list.States.size(), 253) << "filled once";
    // Scrolls until the row before the lower United Kingdom leads the view. TapRow takes the first
    // active match, so without this it would tap the top one again. The index comes from the
    // titles read at the first opening.
    list.SetOffset(static_cast<int>(std::ranges::find(titles, "United Arab Emirates (the)") - titles.begin()));
    Seconds(1);
    TapRow("United Kingdom");
    EXPECT_THAT(codes, ElementsAre("GB", "GB"));
}

} // namespace
