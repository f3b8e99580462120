/*
 * Builds the event reward widgets from markup, gives them states and checks which parts show and
 * which sprites and texts they carry. SetState marks a widget as dirty, so the test lets some time
 * pass before it looks at what was drawn. The same custom row takes two states in turn, to show
 * that nothing of the first remains.
 */
#include "events/core/rewards/EventRewardRows.h"
#include "engine/assets/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/support/GameTest.h"

namespace {

class EventRewardRowsTest : public GameTest {};

TEST_F(EventRewardRowsTest, ARowShowsItsCurrencyAndANewCurrencyAloneRedrawsIt) {
    Build(R"(<Column><EventRewardRow id="Rewards"/><EventCustomRewardRow id="Custom"/>
             <EventSimpleReward id="Simple"/><EventRewardItem id="Prize"/></Column>)");
    auto& rewards = Find<EventPanelRewardGroup>("Rewards");
    rewards.SetState({{.Type = CurrencyType::Coins, .Amount = "1k"}, {.Type = CurrencyType::Energy}});
    Seconds(0.5f);
    const auto& rows = rewards.Elements();
    auto& first = dynamic_cast<EventPanelRewardView&>(*rows[0]);
    EXPECT_EQ(first.Object().Find("Amount")->RequireComponent<Label>().Text(), "1k");
    EXPECT_FALSE(rows[1]->Object().Find("Amount")->IsActiveSelf()) << "an empty amount hides its label";
    // The group holds more rows than it was given states; a spare row stays in the list but is
    // inactive.
    EXPECT_FALSE(rows[2]->Object().IsActiveSelf());

    first.SetState({.Type = CurrencyType::Energy, .Amount = "1k"});
    // The amount is still "1k", so only the currency can have made the row dirty. This is checked
    // at once, before a redraw could clear the mark.
    EXPECT_TRUE(first.IsDirty());

    auto& custom = Find<EventPanelCustomRewardGroup>("Custom");
    custom.SetState({{.Type = CurrencyType::TeamToken, .Amount = "10"}, {.Type = CurrencyType::Fame, .Amount = "3"}});
    Seconds(0.1f);
    const auto& items = custom.Elements();
    // Both lambdas look the objects up on each call, so they also serve after the second SetState.
    const auto shown = [&](size_t item) { return items[item]->Object().FindDeep("CurrencyReward")->IsActiveSelf(); };
    const auto icon = [&](size_t item) {
        return items[item]->Object().FindDeep("CurrencyReward/Icon")->RequireComponent<Image>().GetSprite();
    };
    EXPECT_TRUE(shown(0));
    EXPECT_EQ(icon(0), Get<Sprites>().Find("currency/medal"));
    EXPECT_EQ(items[0]->Object().FindDeep("Amount")->RequireComponent<Label>().Text(), "10");
    EXPECT_FALSE(shown(1)) << "fame has no icon there";

    custom.SetState({{.Type = CurrencyType::Coins, .Amount = "5"}, {.Type = CurrencyType::MysteryBox, .Amount = "1"}});
    Seconds(0.1f);
    EXPECT_EQ(icon(0), Get<Sprites>().Find("icons/coin"));
    // This slot hid its icon for fame a moment ago and must switch it on again for the mystery
    // box.
    EXPECT_TRUE(shown(1));
    EXPECT_EQ(icon(1), Get<Sprites>().Find("currency/mystery"));

    Find<EventSimpleRewardEntry>("Simple").SetState({.Value = "x3", .Icon = {"currency", "dice"}});
    // The atlas does not exist; the missing sprite must not keep the amount from being written.
    Find<EventRewardItem>("Prize").SetState({.Prize = {"no_such_atlas", "x"}, .Amount = "7"});
    Seconds(0.1f);
    EXPECT_TRUE(Find<Image>("Simple/Icon").GetSprite());
    EXPECT_EQ(Find<Label>("Prize/Amount").Text(), "7");
}

} // namespace
