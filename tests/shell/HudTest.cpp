/*
 * Drives the header, footer and side panel through signals, taps and state objects, and checks
 * what the canvas then shows. Tests on HudTest begin in the main section of a running game, change
 * a signal or some data, let time pass and read objects under Canvas by id. The waits matter: they
 * let a section change, a flight or a countdown reach the point that is checked. FooterBubbleTest
 * builds its one object from markup instead, with an animator whose states it can read directly.
 */
#include "competition/achievements/AchievementService.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "data/profile/DailySpinRecords.h"
#include "data/profile/FreeGiftData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/collectibles/CollectiblesService.h"
#include "shell/SetHudVisibilitySignal.h"
#include "shell/footer/FooterViews.h"
#include "shell/header/CounterViews.h"
#include "shell/header/HeaderController.h"
#include "shell/sidepanel/LockedPanelView.h"
#include "shell/sidepanel/SidePanelTransformationController.h"
#include "shell/signals/OffenseSignals.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"
#include "ui/anim/CoinAnimationSignals.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class HudTest : public GameTest {
protected:
    // GoogleTest makes a new fixture for each test, so this runs ahead of each body; the wait lets
    // the section change finish first.
    HudTest() {
        Get<UiOrchestrator>().GoToSection(SectionIndex::MainMechanic);
        Seconds(0.6f);
    }

    template <class Signal>
    void Fire(const Signal& signal) {
        // The wait gives listeners and views time to catch up before the caller checks them. It
        // also sets two calls in a row 0.05 seconds apart.
        Get<SignalBus>().Fire(signal);
        Seconds(0.05f);
    }

    // The id must name an object beneath Canvas, since the pointer is dereferenced unchecked. A
    // hidden object is found too and gives false.
    bool IsShown(std::string_view id) { return Find("Canvas").FindDeep(id)->IsActiveInHierarchy(); }
    SceneObject& Part(std::string_view id) { return *Find("Canvas").FindDeep(id); }

    // Its address is the owner given with each subscription. As a member of the derived class it
    // is destroyed before the GameTest base.
    Owner _listener;
};

TEST_F(HudTest, EveryBurstLandsOnTheCounterAndReportsItsFirstAndLastCoinOnce) {
    auto& flights = Part("CoinFlights").RequireComponent<UIAnimationView>();
    std::vector<int> arrivals;
    int finishing = 0;
    flights.ParticleArrived.Add(&_listener, [&](int which) { arrivals.push_back(which); });
    // The landing is measured inside the handler, as the burst is already hidden by the time the
    // wait further down ends.
    Get<SignalBus>().Subscribe<CoinAnimationFinishingSignal>(&_listener, [&] {
        ++finishing;
        auto& burst = Part("CoinBurst").RequireComponent<ParticleSystem>();
        // The particle with the least lifetime left is the one about to land. Its position is
        // local to the burst, hence ToWorld before it is compared with the icon.
        const auto landed = std::ranges::min(burst.Particles(), {}, &Particle::RemainingLifetime);
        EXPECT_LT((burst.Object().ToWorld(landed.Position) - Part("Coins/Icon").ScreenPosition()).Length(), 1);
    });

    // Each order is paired with the point where its burst must stand. Only the third brings its
    // own position, which has to come back unchanged.
    const std::pair<StartCoinAnimationSignal, Vec2> cases[] = {
        {{}, {540, 960}},
        {{.UnitIndex = -99}, {540, 510}},
        {{.Position = {900, 200}, .UseWorldPosition = true}, {900, 200}},
    };
    for (const auto& [signal, start] : cases) {
        // Arrivals are counted afresh for each case, while finishing runs on through all three.
        arrivals.clear();
        // The second order joins the flight of the first.
        Fire(signal);
        Fire(signal);
        EXPECT_EQ(Part("CoinBurst").ScreenPosition(), start);
        Seconds(2);
        // Two orders must leave a single pair of reports, 1 for the first coin and -1 for the
        // last; a flight of its own for the second order would add more.
        EXPECT_EQ(arrivals, (std::vector{1, -1}));
        EXPECT_FALSE(IsShown("CoinBurst"));
    }
    // Three cases with two orders each make six orders, but only three flights to finish.
    EXPECT_EQ(finishing, 3);
    EXPECT_EQ(flights.Object().GetComponentsInChildren<ParticleSystem>().size(), 2u)
        << "the model, and one reused copy";
}

TEST_F(HudTest, TheHeaderFollowsOnlyItsOwnBitOfTheHudSignal) {
    const Canvas& canvas = *Part("Header").GetComponentInChildren<Canvas>();
    // The inner braces list the parts that stay visible. Hud without Header must turn the header's
    // canvas off, and Header without Hud must turn it on again.
    Fire(SetHudVisibilitySignal{{SetHudVisibilitySignal::Hud}});
    EXPECT_FALSE(canvas.IsEnabled());
    Fire(SetHudVisibilitySignal{{SetHudVisibilitySignal::Header}});
    EXPECT_TRUE(canvas.IsEnabled());
}

TEST_F(HudTest, HeaderAndSidePanelMakeWayForARaidAndComeBackUpToDate) {
    std::vector<bool> returning;
    Get<SignalBus>().Subscribe<OffenseTypeChangedSignal>(
        &_listener, [&](const OffenseTypeChangedSignal& signal) { returning.push_back(signal.Returning); });

    Fire(RaidingSignal{true});
    EXPECT_FALSE(IsShown("Header") || IsShown("SidePanel"));
    // The tokens arrive while the header is hidden, so the 7 read after the raid shows that the
    // counter caught up on its return.
    Give(CurrencyType::BuildToken, 7);
    Fire(RaidingSignal{false});
    EXPECT_TRUE(IsShown("Header") && IsShown("SidePanel"));
    EXPECT_EQ(Part("BuildTokens/Value").RequireComponent<Label>().Text(), "7");
    // The signal comes once for each change: Returning is false as the raid begins and true as it
    // ends.
    EXPECT_EQ(returning, (std::vector{false, true}));
}

TEST_F(HudTest, FooterAndMenuIgnoreTapsWhileTheInterfaceIsLocked) {
    // The lock is given 60 seconds so that it cannot lapse by its own time limit during the taps.
    Get<InteractionMutex>().Acquire("test", 60);
    Tap("TeamsButton");
    Tap("Menu");
    EXPECT_EQ(Get<SectionsState>().PositionIndex, SectionIndex::MainMechanic);
    EXPECT_TRUE(Get<UiOrchestrator>().IsScreenClear());
}

TEST_F(HudTest, ThePlayroomsBadgeAddsUpWhatWaitsThereAndOnlyADailyGiftOrSpinOrFullRollsStopIt) {
    // Folds the badge's three states into one string: "hidden", "!" or a figure. The object is
    // looked up on each call, so the answer is current.
    const auto badge = [&] {
        const SceneObject& shown = Part("PlayroomBadge");
        return shown.IsActiveInHierarchy() ? shown.GetComponentInChildren<Label>()->Text() : std::string("hidden");
    };
    FreeGiftData& gift = *Get<ProfileDataService>().GetProfileData()->FreeGiftData;
    // A gift collected just now and a spin due tomorrow keep both from turning the badge into "!",
    // which would cover the figure.
    gift.DailyCollectTime = ServerTime::Now();
    Get<Library>().Get<DailySpinInfo>()->NextSpin = ServerTime::Now().AddDays(1);
    Get<AchievementService>().DebugSetAchievements(AchievementType::SendGifts, 5);
    Give(CurrencyType::Tickets, 100);
    Seconds(0.1f);
    const std::string stages = badge();
    // These two checks must stop the test here, because std::stoi below throws on text that does
    // not start with a number.
    ASSERT_NE(stages, "hidden");
    ASSERT_NE(stages, "!");
    // The unseen pieces of the album join the stages to claim.
    Get<CollectiblesService>().UpdateCache(0, 0, 1);
    Get<CollectiblesService>().UpdateCache(0, 1, 1);
    Give(CurrencyType::Tickets, 1);
    Seconds(0.1f);
    // Compared with the earlier figure, not a fixed one: if the stages gave "3", the two new
    // pieces must make it "5".
    EXPECT_EQ(badge(), std::to_string(std::stoi(stages) + 2));

    // The gift that is ready again calls for a look, with no figure.
    gift.DailyCollectTime = DateTime::MinValue();
    Give(CurrencyType::Tickets, 1);
    Seconds(0.1f);
    EXPECT_EQ(badge(), "!");
}

TEST_F(HudTest, TheSidePanelsColumnsFollowTheSectionThePyramidAndTheHiddenInterface) {
    const auto shown = [this] {
        return std::array{IsShown("PanelLeftTop"), IsShown("PanelRightTop"), IsShown("PanelBuildSection")};
    };
    // Two seconds let the scroll come to rest, so that the columns are read in the section itself
    // and not on the way to it.
    const auto goTo = [this](int section) {
        Get<UiOrchestrator>().GoToSection(section);
        Seconds(2);
    };
    // The main screen's columns, and the building section's, show on their own sections whatever the shares of the
    // scroll range, which never give the main screen more than a fifth.
    goTo(SectionIndex::AltBuilding);
    EXPECT_EQ(shown(), (std::array{false, false, true}));
    goTo(SectionIndex::Shop);
    EXPECT_EQ(shown(), (std::array{false, false, false}));
    goTo(SectionIndex::MainMechanic);
    EXPECT_EQ(shown(), (std::array{true, true, false}));
    goTo(SectionIndex::Playroom);
    EXPECT_EQ(shown(), (std::array{false, false, false}));
    goTo(SectionIndex::MainMechanic);

    // The pyramid takes away the right column only. The result is read with no wait, so the call
    // has to act at once.
    Get<SidePanelTransformationController>().SetPyramidBadges(true);
    EXPECT_EQ(shown(), (std::array{true, false, false}));
    Fire(HideUiSignal{true});
    // The badges change while the interface is hidden. That must not bring a column back early,
    // yet it must be remembered: the right column shows again once the interface does.
    Get<SidePanelTransformationController>().SetPyramidBadges(false);
    EXPECT_EQ(shown(), (std::array{false, false, false}));
    Fire(HideUiSignal{false});
    EXPECT_EQ(shown(), (std::array{true, true, false}));
}

TEST_F(HudTest, TheBoardGamesLockedPanelSaysHowManySpinsItStillNeeds) {
    SceneObject& panel = Get<Templates>().Instantiate("Blueprints/Windows/SidePanels/LockedPanel", Find("Canvas"));
    auto& view = panel.RequireComponent<LockedPanelView>();
    view.SetState({.Disabled = false, .SpinsRequiredAmount = 12});
    Seconds(0.05f);
    EXPECT_TRUE(panel.IsActiveInHierarchy());
    EXPECT_EQ(panel.FindDeep("ToUnlockText")->RequireComponent<Label>().Text(), "Play 12 more times to unlock");
    view.SetState({.Disabled = true, .SpinsRequiredAmount = 12});
    Seconds(0.05f);
    EXPECT_FALSE(panel.IsActiveInHierarchy());

    // The count takes no part in telling two panels apart.
    EXPECT_EQ((LockedPanelViewData{false, 12}), (LockedPanelViewData{false, 30}));
    // Panels that compare equal must share a hash, or a hashed container could hold both; the
    // count therefore stays out of the hash as well.
    EXPECT_EQ((LockedPanelViewData{false, 12}).GetHashCode(), (LockedPanelViewData{false, 30}).GetHashCode());
    EXPECT_NE((LockedPanelViewData{false, 12}), (LockedPanelViewData{true, 12}));
}

TEST_F(HudTest, TheLivesCountdownCutsOffItsFractionOfASecondAndShowsHoursOnlyFromOne) {
    EnergyHeaderView* view = Find("Canvas").GetComponentInChildren<EnergyHeaderView>();
    ASSERT_TRUE(view);
    const DateTime now = ServerTime::Now();
    // The fractions tell cutting from rounding: 59.95 seconds must read "00:59", where rounding
    // would give "01:00". 3723.9 seconds are 1 hour, 2 minutes and 3.9 seconds, and 26 hours stay
    // 26 without turning into a day. With Max at 5, a count of 5 reads "Full" whatever time is
    // left, unless lives are unlimited.
    const struct {
        int64_t Count;
        bool Unlimited;
        TimeSpan Left;
        const char* Shown;
    } cases[] = {
        {3, false, TimeSpan::FromSeconds(4 * 60 + 7.6), "04:07"},
        {3, false, TimeSpan::FromSeconds(3723.9), "01:02:03"},
        {3, false, TimeSpan::FromSeconds(0.4), "00:00"},
        {3, false, TimeSpan::FromSeconds(59.95), "00:59"},
        {5, true, TimeSpan::FromSeconds(26 * 3600 + 3 * 60 + 4.47), "26:03:04"},
        {5, false, TimeSpan::FromHours(2), "Full"},
    };
    for (const auto& c : cases) {
        // Both end times get the same value, so a case is decided by its count and its Unlimited
        // flag, not by which time the view happens to read.
        view->SetState(
            std::make_shared<EnergyHeaderViewData>(EnergyHeaderViewData{.NextEnergyTime = now + c.Left,
                                                                        .Count = c.Count,
                                                                        .Max = 5,
                                                                        .Unlimited = c.Unlimited,
                                                                        .UnlimitedLivesExpire = now + c.Left}));
        // One frame is enough to refresh the label; a longer wait could carry the countdown past
        // the next whole second.
        Frames(1);
        EXPECT_EQ(Part("Lives").FindDeep("Value")->GetComponent<Label>()->Text(), c.Shown) << c.Shown;
    }
}

} // namespace

namespace {

class FooterBubbleTest : public EngineTest {};

TEST_F(FooterBubbleTest, TheAnimatorWakesForEachOpenAndCloseAndSleepsOnlyOnceTheCloseIsOver) {
    // Opening and closing take 0.2 seconds each and end with the same event name, so the bubble
    // has to know which of them has finished before it puts the animator to sleep.
    SceneObject& object = Build(R"(<Object view="FooterNotificationBubble" duration="1">
        <Add type="Animator">
          <State name="Idle"/>
          <State name="Open" trigger="Open"><Track property="scale" keys="0:0, 0.2:1"/><Event at="0.2" name="AnimationDone"/></State>
          <State name="Close" trigger="Close"><Track property="scale" keys="0:1, 0.2:0"/><Event at="0.2" name="AnimationDone"/></State>
        </Add>
      </Object>)");
    auto& bubble = object.RequireComponent<FooterNotificationBubble>();
    auto& animator = object.RequireComponent<Animator>();
    // Switched off by hand first, so that finding it enabled after SetState proves that the bubble
    // woke it.
    animator.SetEnabled(false);

    bubble.SetState({.ShowBubble = true});
    EXPECT_TRUE(animator.IsEnabled());
    // Half a second lies after the end of the opening at 0.2 and before the duration of 1 is up.
    Seconds(0.5f);
    EXPECT_TRUE(animator.IsInState("Open"));
    EXPECT_TRUE(animator.IsEnabled()) << "the end of the opening leaves it running";
    // Now 1.5 seconds in, which covers the duration of 1 and the closing of 0.2.
    Seconds(1);
    EXPECT_TRUE(animator.IsInState("Close")) << "the bubble closes by itself after its duration";
    EXPECT_FALSE(animator.IsEnabled());

    bubble.SetState({.ShowBubble = true});
    Frames();
    // Here the close is ordered one frame into the opening. The check 0.5 seconds later comes
    // before the duration of 1 could have closed the bubble by itself.
    bubble.SetState({.ShowBubble = false});
    EXPECT_TRUE(animator.IsEnabled());
    Seconds(0.5f);
    EXPECT_TRUE(animator.IsInState("Close"));
    EXPECT_FALSE(animator.IsEnabled());
}

} // namespace
