/*
 * Drives the tools page of the debug panel through taps and keys, then checks the services and
 * saved data behind each button. Other tests cover the automation bot on its own: its purchase
 * limit, the presses it is offered on the side panel, and its function keys. The panel tests share
 * a fixture that opens the page at index 2. The time scale is static and outlives a test, so
 * whatever changes it has to put it back to 1.
 */
#include "commerce/offers/badges/OfferSideBadges.h"
#include "commerce/vip/VipRecords.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/currency/Currencies.h"
#include "data/profile/AltPlayerData.h"
#include "data/profile/BoardGameEventCache.h"
#include "data/profile/BuildingEventCache.h"
#include "data/profile/GiftRecords.h"
#include "data/profile/MeUserData.h"
#include "data/profile/PairtileCache.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/input/Key.h"
#include "engine/widgets/TextInput.h"
#include "game/spinner/reels/ReelSpinView.h"
#include "net/requests/Server.h"
#include "shell/sidepanel/SidePanelController.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"
#include "tools/debug/AutomationService.h"
#include "tools/debug/DebugController.h"
#include "ui/automation/AutomationActions.h"
#include "ui/events/UIEventDispatcher.h"
#include "ui/windows/BaseWindowSimple.h"

#include <algorithm>

namespace {

class DebugToolsPageTest : public UnstartedGameTest {
protected:
    DebugToolsPageTest() {
        Options.Build.IsDevelopment = true;
        Start();
        Seconds(0.5f);
        Toggle();
        Tap("Debug/NextPage");
        Tap("Debug/NextPage");
        Seconds(0.1f);
    }
    // The speed test ends at scale 2; without this reset the tests after it would run at double
    // speed.
    ~DebugToolsPageTest() override { Time::SetScale(1); }

    // Flips the panel between shown and hidden and waits for the change. Calling it twice closes
    // and reopens the panel, which makes it build its opening texts again.
    void Toggle() {
        Tap("ShowHideButton/Toggle");
        Seconds(0.3f);
    }
    DebugController& Panel() { return Get<DebugController>(); }
};

TEST_F(DebugToolsPageTest, TheBotAndTheSpeedFollowTheirButtons) {
    auto& bot = Get<AutomationService>();
    ASSERT_FALSE(bot.GetBotActive());
    Tap("Debug/ToggleBot");
    Seconds(0.1f);
    EXPECT_TRUE(bot.GetBotActive());
    // The label names what the next tap will do, not the current state, so it reads OFF while the
    // bot runs.
    EXPECT_EQ(Panel().State().MiscData.ToggleBot.ButtonText, "Bot OFF");
    Tap("Debug/ToggleBot");
    Seconds(0.1f);
    EXPECT_FALSE(bot.GetBotActive());
    EXPECT_EQ(Panel().State().MiscData.ToggleBot.ButtonText, "Bot ON");

    Tap("Debug/SpeedUp");
    Tap("Debug/SpeedUp");
    // Each tap doubles or halves: 1 to 2 to 4, then back down to 2.
    EXPECT_FLOAT_EQ(Time::Scale(), 4);
    Tap("Debug/SpeedDown");
    EXPECT_FLOAT_EQ(Time::Scale(), 2);
}

TEST_F(DebugToolsPageTest, AnInviteOutsideATeamIsRefusedWithoutAHubCall) {
    // SetText fills the field from code; the tap and the typed character then add an edit through
    // the keyboard, as a user would make it.
    Find<TextInput>("Debug/InviteUserId/Input").SetText("someone");
    Tap("Debug/InviteUserId/Input");
    Type("1");
    Tap("Debug/InviteToTeam");
    Seconds(0.1f);
    EXPECT_TRUE(Device().Server().HubCalls("InviteToTeam").empty());
}

TEST_F(DebugToolsPageTest, RaisingTheBuildingsLiftsOnlyThoseAtLevelOneOrBelow) {
    // The test keeps its own pointer to the cache it puts in the profile, so it can read the
    // levels after the tap.
    auto progress = std::make_shared<BuildingEventCache>();
    progress->LocationDatas.push_back(
        {.BuildingStatuses = {{.UpgradedLevel = 0}, {.UpgradedLevel = 1}, {.UpgradedLevel = 3}}});
    Get<Library>().Get<ProfileData>()->BuildingEventData = progress;
    Tap("Debug/UnlockLocation");
    Seconds(0.1f);
    std::vector<int> levels;
    for (const auto& building : progress->LocationDatas[0].BuildingStatuses)
        levels.push_back(building.UpgradedLevel);
    // Levels 0 and 1 each rise by a single step, and 3 is left alone.
    EXPECT_EQ(levels, (std::vector{1, 2, 3}));
}

TEST_F(DebugToolsPageTest, TheAudiencesAreListedAsThePanelOpensWithTheLimitedAdsCounters) {
    Get<Library>().Get<MeUserData>()->AudienceTypes = {AudienceType::LimitedAds};
    // The audience was set while the panel was already open, and the text is made on opening, so
    // the panel is closed and opened again.
    Toggle();
    Toggle();
    const std::string& text = Panel().State().MiscData.AudienceTypesText;
    // One line break means the heading and a single audience line, with nothing after it.
    EXPECT_EQ(std::ranges::count(text, '\n'), 1) << text;
    EXPECT_TRUE(text.starts_with("Active audience types:\n  LimitedAds  watched=0/")) << text;
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // check.
    EXPECT_EQ(Panel().State().MiscData.TextureMemory.rfind("Texture memory ", 0), 0u);
}

TEST(AutomationProfileTest, AfterOnePurchaseTheProfileBuysNoMoreOffers) {
    SeveralSpecialOffers profile(1);
    EXPECT_TRUE(profile.CanBuySpecialOffer(SpecialOfferData::OfferType::Tiered));
    // The limit is shared by the offer kinds: one Simple purchase also rules out Newbie, which was
    // never bought.
    profile.BuySpecialOffer(SpecialOfferData::OfferType::Simple);
    EXPECT_FALSE(profile.CanBuySpecialOffer(SpecialOfferData::OfferType::Simple));
    EXPECT_FALSE(profile.CanBuySpecialOffer(SpecialOfferData::OfferType::Newbie));
}

} // namespace

namespace {

class SidePanelAutomationTest : public GameTest {};

TEST_F(SidePanelAutomationTest, TheBotPressesTheFirstSlotOfAnOfferKindOnlyWhileThatSlotIsNotHidden) {
    BaseWindowSimple* window = Get<SidePanelController>().GetWindow();
    ASSERT_NE(window, nullptr);
    // True only if the window answers with a press. The cast of a null action is null too, so no
    // action and another kind of action both count as false. The action is a temporary that lives
    // until the comparison is done.
    const auto press = [&](std::string_view target) {
        return dynamic_cast<PressOnProp*>(window->GetAction(target).get()) != nullptr;
    };
    const OfferBadgeSlots& slots = Get<OfferSideBadges>().Slots();
    EXPECT_FALSE(press("Simple"));
    slots.Offers[1]->SetShown(true);
    EXPECT_FALSE(press("Simple")) << "the second offer's badge stands in for no first";
    slots.Offers[0]->SetShown(true);
    EXPECT_TRUE(press("Simple"));
    // The bot may name a kind by number as well: 1 for Simple, 2 for Tiered and 3 for Newbie, as
    // checked below.
    EXPECT_TRUE(press("1"));
    window->Object().SetActive(false);
    EXPECT_TRUE(press("Simple")) << "the badge is there to press while the panel is out of sight";
    window->Object().SetActive(true);
    slots.Offers[0]->SetShown(false);
    EXPECT_FALSE(press("Simple")) << "a hidden first slot leaves the bot idle";

    for (const auto& slot : {slots.TieredOffers[0], slots.TieredOffers[1]})
        slot->ViewData.Theme.BadgeBlueprint = "TieredBadge";
    // Same rule as for the simple offers: a visible second slot does not replace a hidden first
    // one.
    slots.TieredOffers[0]->SetShown(false);
    slots.TieredOffers[1]->SetShown(true);
    EXPECT_FALSE(press("Tiered"));
    slots.TieredOffers[0]->SetShown(true);
    EXPECT_TRUE(press("Tiered"));
    EXPECT_TRUE(press("2"));
    slots.NewbieOfferData->SetShown(false);
    EXPECT_FALSE(press("Newbie"));
    slots.NewbieOfferData->SetShown(true);
    EXPECT_TRUE(press("3"));
    // The first tiered slot and the newbie slot are shown by now, so an unknown or empty target
    // does not fall back to a visible badge.
    EXPECT_FALSE(press("Unknown"));
    EXPECT_FALSE(press(""));
}

} // namespace

namespace {

TEST_F(DebugToolsPageTest, EnterInAFieldPressesItsButtonAndTheArrowsTurnThePagesOutsideAField) {
    ASSERT_EQ(Panel().PageIndex(), 2);
    // No field has the keyboard yet, so the arrow turns the page from 2 to 1, where the level
    // field is.
    PressKey(Key::Left);
    Seconds(0.1f);
    ASSERT_EQ(Panel().PageIndex(), 1);
    Tap("Debug/Level/Input");
    Type("40");
    // The level's button is never tapped; Enter alone has to apply the 40.
    PressKey(Key::Enter);
    Seconds(0.1f);
    EXPECT_EQ(Get<Library>().Get<PairtileCache>()->Level, 40);
    Tap("Debug/Level/Input");
    PressKey(Key::Left);
    Seconds(0.1f);
    EXPECT_EQ(Panel().PageIndex(), 1) << "the arrow moves the caret of the field that has the keyboard";
}

} // namespace

namespace {

TEST_F(DebugToolsPageTest, DownAndUpMoveBetweenTheCurrencyFields) {
    Toggle();
    Toggle();
    // Steps back as many pages as the constructor stepped forward.
    for (int page = 0; page < 2; ++page)
        Tap("Debug/PrevPage");
    Tap("Debug/Coins/Input");
    PressKey(Key::Down);
    Seconds(0.1f);
    EXPECT_TRUE(Find<TextInput>("Debug/Tickets/Input").IsFocused());
    PressKey(Key::Up);
    Seconds(0.1f);
    EXPECT_TRUE(Find<TextInput>("Debug/Coins/Input").IsFocused());
}

} // namespace

namespace {

// Needs only the engine: the service is built by hand and fed input structs, one call standing for
// one frame.
class AutomationKeysTest : public EngineTest {};

TEST_F(AutomationKeysTest, F10DoublesTheSpeedAndHoldingItResetsTheSpeedWithoutDoublingOnTheRelease) {
    AutomationService bot;
    Time::SetScale(1);
    bot.ProcessInput({.F10Released = true});
    EXPECT_FLOAT_EQ(Time::Scale(), 2);
    bot.ProcessInput({.F11Released = true});
    bot.ProcessInput({.F11Released = true});
    // Two halvings take 2 down to 1 and then to 0.5, so the reset to 1 below is a visible change.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    // 32 held frames in a row are enough to count as a hold, which sets the scale to 1 whatever it
    // was.
    for (int frame = 0; frame < 32; ++frame)
        bot.ProcessInput({.F10Held = true});
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    // Treated as a plain release, this would double the scale to 2.
    bot.ProcessInput({.F10Released = true});
    EXPECT_FLOAT_EQ(Time::Scale(), 1) << "the release that ends the hold";
    bot.ProcessInput({.F9Released = true});
    EXPECT_TRUE(bot.GetBotActive());
    bot.ProcessInput({});
    bot.ProcessInput({.F9Released = true});
    EXPECT_FALSE(bot.GetBotActive());
    // This fixture has no destructor that resets the scale, so the test does it.
    Time::SetScale(1);
}

} // namespace

namespace {

TEST_F(DebugToolsPageTest, TheResetsEmptyWhatTheyNameAndTheSwitchesFlip) {
    Library& library = Get<Library>();
    // Everything is filled first, so that a zero or an empty list afterwards can only come from
    // the tools.
    library.Get<Currencies>()->Experience = 500;
    library.Get<VipCache>()->ClaimedVipLevel = 3;
    library.Get<GiftsCache>()->Coins = {"a", "b"};
    library.Get<GiftsCache>()->SuperGift = {"c"};
    library.Get<SupplyCache>()->Supplies.resize(2);
    const auto profile = library.Get<ProfileData>();
    // Keeps the old cache alive while the tool runs, so a new one cannot land at the same address
    // and the comparison proves a replacement.
    const auto board = profile->BoardGameEventData;
    for (const char* tool : {"ResetVipLevel", "UnconsumeGifts", "ResetSupplies", "ResetBoardGame", "ClearAltPlayerData",
                             "BrakeRequests", "ToggleResources"})
        Tap(Format("Debug/{}", tool));
    Seconds(0.1f);
    EXPECT_EQ(library.Get<Currencies>()->Experience, 0);
    EXPECT_EQ(library.Get<VipCache>()->ClaimedVipLevel, 0);
    EXPECT_TRUE(library.Get<GiftsCache>()->Coins.empty());
    EXPECT_TRUE(library.Get<GiftsCache>()->SuperGift.empty());
    EXPECT_TRUE(library.Get<SupplyCache>()->Supplies.empty());
    EXPECT_NE(profile->BoardGameEventData, board);
    EXPECT_EQ(profile->AltBuildingData->Chapters.Count(), 0);
    EXPECT_TRUE(Get<Server>().Brake);
    EXPECT_TRUE(Panel().State().MiscData.ShowResources);
    EXPECT_TRUE(Find("Debug/Downloads").IsActiveInHierarchy());

    Tap("Debug/OldReelSound/Toggle");
    Seconds(0.1f);
    EXPECT_TRUE(Panel().SoundOld);
    // The toggle has to reach the switch the reels use as well as the panel's own flag.
    EXPECT_TRUE(Get<ReelSoundSwitch>().SoundOld);

    SceneObject& sidePanel = Get<SidePanelController>().GetWindow()->Object();
    // Without a side panel that is present and active, the check after the tap would pass without
    // the tool doing anything.
    ASSERT_EQ(sidePanel.Name(), "SidePanel");
    ASSERT_TRUE(sidePanel.IsActiveSelf());
    Tap("Debug/AutoSizeOff");
    EXPECT_FALSE(sidePanel.IsActiveSelf());
    Tap("Debug/AutoSizeOff");
    EXPECT_FALSE(sidePanel.IsActiveSelf()) << "only a side panel on screen is found, so it stays off";
}

} // namespace
