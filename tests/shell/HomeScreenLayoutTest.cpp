#include "engine/base/Format.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/core/EventSwitch.h"
#include "events/panels/SpinnerGridRewardEntry.h"
#include "shell/history/PopupHistroyInfoBubbleView.h"
#include "shell/mechanic/MainMechanicService.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace {

const Rect Screen{{0, 0}, {1080, 1920}};

/// What an object draws: the rectangles of its pictures and of its texts that show something, leaving out the news
/// bubble that a badge opens beside itself for a while.
std::optional<Rect> Drawn(const SceneObject& object) {
    std::optional<Rect> drawn;
    const auto add = [&](const Graphic& graphic) {
        if (graphic.Object().GetComponentInParent<PopupHistroyInfoBubbleView>())
            return;
        const Rect rect = graphic.Object().WorldRect().Intersection(Screen);
        if (!rect.IsEmpty())
            drawn = drawn ? Rect{drawn->Including(rect.Min).Including(rect.Max)} : rect;
    };
    for (const Image* image : object.GetComponentsInChildren<Image>())
        if (image->IsActiveAndEnabled() && image->GetSprite() && image->Alpha() > 0.01f)
            add(*image);
    for (const Label* label : object.GetComponentsInChildren<Label>())
        if (label->IsActiveAndEnabled() && !label->Text().empty() && label->Alpha() > 0.01f)
            add(*label);
    return drawn;
}

/// The home screen with the timed events running, under each main mechanic. The board game stands there outside its
/// own group, where the left column starts at its usual place, beside the board's orders.
class HomeScreenLayoutTest : public UnstartedGameTest, public testing::WithParamInterface<MechanicType> {
protected:
    HomeScreenLayoutTest() {
        Options.Overrides = [](Container& project) {
            project.BindInstance(std::make_shared<EventSwitch>(true));
            project.BindInstance(std::make_shared<MainMechanicSettings>(GetParam()));
        };
    }

    void SetUp() override {
        Start();
        if (GetParam() == MechanicType::Spinner)
            Get<UiOrchestrator>().Open(UiBlueprintType::Spinner);
        if (GetParam() == MechanicType::Cards)
            Get<UiOrchestrator>().Open(UiBlueprintType::Cards);
        if (GetParam() == MechanicType::BoardGame)
            Get<UiOrchestrator>().Open(UiBlueprintType::BoardGame);
        Get<UiOrchestrator>().GoToSection(SectionIndex::MainMechanic);
        Seconds(3);
    }

    /// Both side columns' badges.
    std::vector<std::pair<std::string, Rect>> AllBadges(std::vector<std::pair<std::string, Rect>>* whole) {
        std::vector<std::pair<std::string, Rect>> all;
        for (const char* column :
             {"SidePanel/PanelLeftTop", "SidePanel/PanelLeftTop/PanelLeftBot", "SidePanel/PanelRightTop"})
            for (auto& badge : Badges(column, whole))
                all.push_back(badge);
        return all;
    }

    /// The home screen's own controls, and the footer.
    std::vector<std::string> Controls() const {
        std::vector<std::string> controls{"Footer/Bar"};
        switch (GetParam()) {
        case MechanicType::PlayScreen:
            controls.insert(controls.end(), {"PlayScreen/OpenTasks", "PlayScreen/PlayLevel"});
            break;
        case MechanicType::Spinner: controls.insert(controls.end(), {"Spinner/Bets", "Spinner/SpinButton"}); break;
        case MechanicType::Cards:
            controls.insert(controls.end(), {"Cards/BetPanel", "Cards/AutoDeal", "Cards/Deal"});
            break;
        case MechanicType::BoardGame:
            controls.insert(controls.end(),
                            {"BoardGame/Orders", "BoardGame/AltFooter", "BoardGame/Roll", "BoardGame/Bet"});
            break;
        default: break;
        }
        return controls;
    }

    /// The badges that a column shows, each by what it draws; `whole` gathers their own rectangles, on screen or not.
    std::vector<std::pair<std::string, Rect>> Badges(std::string_view column,
                                                     std::vector<std::pair<std::string, Rect>>* whole = nullptr) {
        std::vector<std::pair<std::string, Rect>> badges;
        for (const SceneObject* badge : Find(column).Children())
            if (badge->IsActiveInHierarchy() && badge->Name() != "PanelLeftBot")
                if (const auto drawn = Drawn(*badge)) {
                    badges.emplace_back(badge->Name(), *drawn);
                    if (whole)
                        whole->emplace_back(badge->Name(), badge->WorldRect());
                }
        return badges;
    }
};

/// The same, where the event's bar stands between the columns: on the play screen and the slot machine.
class HomeScreenEventBarTest : public HomeScreenLayoutTest {};

TEST_P(HomeScreenEventBarTest, TheSideBadgesStandApartAndTheEventBarCoversNeitherPosyNorTheMachine) {
    std::vector<std::pair<std::string, Rect>> left = Badges("SidePanel/PanelLeftTop");
    for (auto& badge : Badges("SidePanel/PanelLeftTop/PanelLeftBot"))
        left.push_back(badge);
    std::vector<std::pair<std::string, Rect>> right = Badges("SidePanel/PanelRightTop");
    ASSERT_GE(left.size() + right.size(), 3u) << "the events brought too few badges to crowd";
    for (const auto* column : {&left, &right})
        for (size_t a = 0; a < column->size(); ++a)
            for (size_t b = a + 1; b < column->size(); ++b)
                EXPECT_FALSE((*column)[a].second.Overlaps((*column)[b].second))
                    << (*column)[a].first << " and " << (*column)[b].first;

    const bool machine = GetParam() == MechanicType::Spinner;
    const SceneObject& panel = Find(machine ? "Spinner/TieredEventSlot" : "PlayScreen/TieredEventSlot");
    ASSERT_TRUE(panel.IsActiveInHierarchy());
    const auto bar = Drawn(panel);
    ASSERT_TRUE(bar) << "the event bar draws nothing";
    EXPECT_FALSE(bar->Overlaps(Find(machine ? "Spinner/Bets" : "PlayScreen/PlayLevel").WorldRect()));
    if (machine) {
        // The reels' window, with the rows above and below the middle one.
        const Rect reels = Find("Spinner/Reels").WorldRect();
        EXPECT_FALSE(bar->Overlaps(reels)) << reels.Min.Y << " " << bar->Max.Y;
    } else {
        // Posy stands over the play button, as tall as the room's lower half.
        const Rect button = Find("PlayScreen/PlayLevel").WorldRect();
        const Rect posy{{button.Min.X, button.Max.Y}, {button.Max.X, button.Max.Y + 900}};
        EXPECT_FALSE(bar->Overlaps(posy));
    }
    for (const auto* column : {&left, &right})
        for (const auto& [name, rect] : *column)
            EXPECT_FALSE(bar->Overlaps(rect)) << name;

    // The bar counts the event's points, and each reward bubble over it holds what it promises; none stands empty.
    const Label& points = *panel.FindDeep("Amount")->GetComponent<Label>();
    EXPECT_THAT(points.Text(), testing::HasSubstr("/")) << "the bar counts nothing";
    for (const SpinnerGridRewardEntry* tier : panel.GetComponentsInChildren<SpinnerGridRewardEntry>()) {
        const SceneObject& bubble = *tier->Object().FindDeep("Panel");
        if (!bubble.IsActiveInHierarchy())
            continue;
        int shown = 0;
        for (const SceneObject* child : bubble.Children())
            shown += Drawn(*child) ? 1 : 0;
        EXPECT_GT(shown, 0) << "an empty bubble over the event's bar";
    }
}

INSTANTIATE_TEST_SUITE_P(Mechanics, HomeScreenEventBarTest,
                         testing::Values(MechanicType::PlayScreen, MechanicType::Spinner),
                         [](const auto& info) { return std::string(ToString(info.param)); });

/// With many events running at once, as a tester turns them on.
class CrowdedHomeScreenTest : public HomeScreenLayoutTest {
protected:
    CrowdedHomeScreenTest() {
        const int64_t now = Device().Server().Now().ToUnixTimestamp();
        Json& listed = Device().Server().Handout("SpecialEvents") = Json::Array();
        for (const int type : {3, 17, 18, 19, 20, 21, 23, 24, 31, 34, 35, 44, 46, 55})
            listed.Add(Json::Parse(Format(R"({{"Type": {}, "Identifier": {}, "StartedAt": {}, "ValidUntil": {}}})",
                                          type, type * 100, now - 3600, now + 7 * 24 * 3600)));
    }
};

TEST_P(CrowdedHomeScreenTest, EveryBadgeStandsWholeOnScreenClearOfTheScreensControlsAndTheFooter) {
    std::vector<std::pair<std::string, Rect>> whole;
    const auto badges = AllBadges(&whole);
    ASSERT_GE(badges.size(), 7u) << "the events brought too few badges to crowd";
    for (const auto& [name, rect] : whole)
        EXPECT_TRUE(rect.Min.X >= 0 && rect.Min.Y >= 0 && rect.Max.X <= Screen.Max.X && rect.Max.Y <= Screen.Max.Y)
            << name << " is cut by the screen's edge";
    for (const auto& [name, rect] : badges) {
        for (const std::string& path : Controls()) {
            // The board's controls lie deep in its canvas.
            const bool board = path.starts_with("BoardGame/");
            const SceneObject* control = board ? Find("BoardGame").FindDeep(path.substr(10)) : &Find(path);
            ASSERT_TRUE(control) << path;
            if (control->IsActiveInHierarchy())
                EXPECT_FALSE(rect.Overlaps(control->WorldRect())) << name << " covers " << path;
        }
    }
    for (size_t a = 0; a < badges.size(); ++a)
        for (size_t b = a + 1; b < badges.size(); ++b)
            EXPECT_FALSE(badges[a].second.Overlaps(badges[b].second)) << badges[a].first << " and " << badges[b].first;
}

INSTANTIATE_TEST_SUITE_P(Mechanics, CrowdedHomeScreenTest,
                         testing::Values(MechanicType::PlayScreen, MechanicType::Spinner, MechanicType::Cards,
                                         MechanicType::BoardGame),
                         [](const auto& info) { return std::string(ToString(info.param)); });

/// Controls that reach over a column's top push it down below them while they show, as the board event's orders do:
/// once they have gone, the column stands where it stood.
class PushedColumnTest : public CrowdedHomeScreenTest {};

TEST_P(PushedColumnTest, AColumnPushedBelowControlsThatReachOverItStandsInItsPlaceAgainOnceTheyHaveGone) {
    SceneObject& column = Find("SidePanel/PanelLeftTop");
    SceneObject& control = *Find("PlayScreen/OpenTasks").Parent();
    const Rect before = column.WorldRect();
    const Vec2 home = control.ScreenPosition();
    control.SetScreenPosition({before.Center().X, before.Max.Y - 60});
    Seconds(0.5f);
    EXPECT_LT(column.WorldRect().Max.Y, control.WorldRect().Min.Y + 1) << "the column was not pushed below";
    control.SetScreenPosition(home);
    Seconds(0.5f);
    EXPECT_NEAR(column.WorldRect().Max.Y, before.Max.Y, 0.5f);
    EXPECT_NEAR(column.WorldRect().Min.Y, before.Min.Y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Mechanics, PushedColumnTest, testing::Values(MechanicType::PlayScreen),
                         [](const auto& info) { return std::string(ToString(info.param)); });

/// The rewarded video's card that the slot machine, the dealer and the board (in its own group, where it holds the home
/// section) show at the right edge.
class AdCardTest : public CrowdedHomeScreenTest {
protected:
    AdCardTest() {
        if (GetParam() == MechanicType::BoardGame)
            Device().Server().SetGroups({"board_game"});
    }
};

TEST_P(AdCardTest, WhileTheAdCardShowsTheRightColumnEndsAboveIt) {
    const char* screen = GetParam() == MechanicType::Spinner ? "Spinner"
                         : GetParam() == MechanicType::Cards ? "Cards"
                                                             : "BoardGame";
    SceneObject& card = *Find(screen).FindDeep("AdButton");
    card.SetActive(true);
    Seconds(0.5f);
    const Rect rect = card.WorldRect();
    const auto right = Badges("SidePanel/PanelRightTop");
    ASSERT_FALSE(right.empty());
    for (const auto& [name, badge] : right)
        EXPECT_FALSE(badge.Overlaps(rect)) << name;
    EXPECT_TRUE(rect.Min.X >= 0 && rect.Min.Y >= 0 && rect.Max.Y <= Screen.Max.Y && rect.Max.X <= Screen.Max.X);
    // The card stands clear of the screen's own controls.
    for (const std::string& path : Controls()) {
        const bool board = path.starts_with("BoardGame/");
        const SceneObject* control = board ? Find("BoardGame").FindDeep(path.substr(10)) : &Find(path);
        if (control->IsActiveInHierarchy())
            EXPECT_FALSE(rect.Overlaps(control->WorldRect())) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Mechanics, AdCardTest,
                         testing::Values(MechanicType::Spinner, MechanicType::Cards, MechanicType::BoardGame),
                         [](const auto& info) { return std::string(ToString(info.param)); });

} // namespace
