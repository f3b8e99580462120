#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/core/EventSwitch.h"
#include "events/panels/SpinnerGridRewardEntry.h"
#include "shell/history/PopupHistroyInfoBubbleView.h"
#include "shell/mechanic/MainMechanicService.h"
#include "tests/support/GameTest.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace {

/// What an object draws on screen: the rectangles of its pictures and of its texts that show something, leaving out
/// the news bubble that a badge opens beside itself for a while.
std::optional<Rect> Drawn(const SceneObject& object) {
    const Rect screen{{0, 0}, {1080, 1920}};
    std::optional<Rect> drawn;
    const auto add = [&](const Graphic& graphic) {
        if (graphic.Object().GetComponentInParent<PopupHistroyInfoBubbleView>())
            return;
        const Rect rect = graphic.Object().WorldRect().Intersection(screen);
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

/// The home screen with the timed events running, under either main mechanic.
class HomeScreenLayoutTest : public UnstartedGameTest, public testing::WithParamInterface<MechanicType> {
protected:
    HomeScreenLayoutTest() {
        Options.Overrides = [](Container& project) {
            project.BindInstance(std::make_shared<EventSwitch>(true));
            project.BindInstance(std::make_shared<MainMechanicSettings>(GetParam()));
        };
        Start();
        if (GetParam() == MechanicType::Spinner)
            Get<UiOrchestrator>().Open(UiBlueprintType::Spinner);
        Get<UiOrchestrator>().GoToSection(SectionIndex::MainMechanic);
        Seconds(3);
    }

    /// The badges that a column shows, each by what it draws.
    std::vector<std::pair<std::string, Rect>> Badges(std::string_view column) {
        std::vector<std::pair<std::string, Rect>> badges;
        for (const SceneObject* badge : Find(column).Children())
            if (badge->IsActiveInHierarchy() && badge->Name() != "PanelLeftBot")
                if (const auto drawn = Drawn(*badge))
                    badges.emplace_back(badge->Name(), *drawn);
        return badges;
    }
};

TEST_P(HomeScreenLayoutTest, TheSideBadgesStandApartAndTheEventBarCoversNeitherPosyNorTheMachine) {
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

INSTANTIATE_TEST_SUITE_P(Mechanics, HomeScreenLayoutTest,
                         testing::Values(MechanicType::PlayScreen, MechanicType::Spinner),
                         [](const auto& info) { return std::string(ToString(info.param)); });

} // namespace
