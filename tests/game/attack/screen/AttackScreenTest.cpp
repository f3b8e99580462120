/*
 * Plays attacks on the real screen against a test server, from the opening of the window through
 * the shot and its flight to the payment and the claim. The fixture pins the values at 1000 for a
 * victory and 300 for a shielded attack, so the balances can be worked out by hand. Most steps are
 * driven by taps and drags on screen positions and then awaited, because launch, landing and
 * payment come at different moments. The tests also cover a screen closed in mid-flight, a second
 * attack on a kept screen, and the geometry of aiming.
 */
#include "game/altbuilding/decor/AltStaticDecorGroupViewNew.h"
#include "game/altbuilding/decor/DecorViewGroupLoader.h"
#include "game/attack/screen/AltAttackController.h"

#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/currency/CurrencyType.h"
#include "data/profile/MeUserData.h"
#include "data/records/Victim.h"
#include "economy/IChapterProgress.h"
#include "engine/di/SignalBus.h"
#include "game/attack/AttackConfigs.h"
#include "game/attack/popups/AttackCongratsController.h"
#include "game/attack/slingshot/AttackHolderView.h"
#include "game/boardgame/BoardGameEventService.h"
#include "server/Backend.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "shell/popups/PopupOrchestrator.h"
#include "social/friends/provider/TlFriendProvider.h"
#include "social/friends/social/SocialService.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WiredWindow.h"

#include <array>
#include <cmath>
#include <functional>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

class AttackScreenTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Configure();
    }

    // Runs before an attack opens, and once more after a restart. With these values the tests
    // expect 1000 for a small attack and one and a half times the value for a big one: 1500, or
    // 450 when shielded.
    void Configure() {
        Get<Library>().Get<GameStats>()->TotalSpins = 100;
        auto& config = *Get<Library>().Get<DynamicConfig>();
        config.Get(DynamicConfigKeys::AttackRaidValues) = {
            {.Chapter = Get<IChapterProgress>().GetLatestUnlockedChapterId().value_or(0),
             .AttackVictory = 1000,
             .AttackShielded = 300}};
        config.Get(DynamicConfigKeys::DoubleAttackCoef) = 0;
        Device().Server().ForgetRequests();
    }

    // Looked up anew at each call, so no test holds on to a view across a restart or a reopened
    // screen.
    AttackHolderView& Sling() { return Find<AttackHolderView>("Sling"); }

    /// Opens the screen and waits until the slingshot has targets.
    void OpenAttack(bool big) {
        Get<UiOrchestrator>().Open<AltAttackController>(big);
        // Both conditions are needed: FirstTarget reads the front of the list, which must not be
        // empty.
        ASSERT_TRUE(
            RunUntil([&] { return IsOpen(UiBlueprintType::AlAttackWindow) && !Sling().Targets().empty(); }, 20));
    }

    Vec2 FirstTarget() { return Sling().Targets().front().Position.XY(); }

    /// Taps the first target and waits for the landing.
    void Shoot() {
        // The count is taken before the tap so that the wait also works for a second shot, when an
        // earlier launch has already been logged. What ends the wait is the launch event, so the
        // ball still has its flight ahead when this returns.
        const size_t launched = Events("attack-launched-ball").size();
        Tap(FirstTarget());
        // The sling counts as launched at once after the tap, while the event follows a little
        // later.
        ASSERT_TRUE(Sling().Launched());
        ASSERT_TRUE(RunUntil([&] { return Events("attack-launched-ball").size() > launched; }, 2));
    }

    // A profile request whose type header is "2" is a small sync; profile requests of other types
    // are left out of the count.
    size_t SmallSyncs() {
        size_t count = 0;
        for (const auto& request : Device().Server().Requests("GET", "/profiles"))
            count += request.Header("X-Spinner-RequestType") == "2";
        return count;
    }

    AltAttackController& Attack() { return Get<AltAttackController>(); }
};

TEST_F(AttackScreenTest, ASmallAttackPaysAMomentAfterItsBallHasLanded) {
    OpenAttack(false);
    const int64_t before = Balance(CurrencyType::Coins);
    Shoot();
    const float flight = Sling().FlyLength();
    // FlyLength counts from the tap and Shoot has already used up LaunchDelay, so the rest of the
    // flight is the difference. The extra 0.1 puts this moment just after the landing.
    Seconds(flight - AttackHolderView::LaunchDelay + 0.1f);
    EXPECT_EQ(Balance(CurrencyType::Coins), before) << "landed, but the finish waits";
    // Already 0.1 past the landing, this wait ends 0.1 before the finish, and the 0.2 that follows
    // ends 0.1 after it. The payment is thus pinned between two close readings.
    Seconds(AltAttackController::SmallAttackFinish - 0.2f);
    EXPECT_EQ(Balance(CurrencyType::Coins), before);
    Seconds(0.2f);
    EXPECT_EQ(Balance(CurrencyType::Coins), before + 1000);
    ASSERT_EQ(Events("attack").size(), 1u);
    EXPECT_EQ(Events("attack")[0]["type"].TryString(), "single");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::AttackCongrats); }, 3));
    ASSERT_TRUE(RunUntil([&] { return SmallSyncs() >= 1; }, 5));
    const auto puts = Device().Server().Requests("PUT", "/api/attack");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].BodyObject()["Loot"].TryInt(), 1000);
    EXPECT_EQ(Get<AttackCongratsController>().Shown().CongratsView.Amount, "1,000");

    // The claim hands back: the screen closes, and nothing more is paid but the attack's experience.
    const int64_t experience = Balance(CurrencyType::PlayerExperience);
    Tap("Claim");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::AlAttackWindow); }, 5));
    EXPECT_EQ(Balance(CurrencyType::Coins), before + 1000);
    EXPECT_EQ(Device().Server().Requests("PUT", "/api/attack").size(), 1u);
    EXPECT_EQ(Balance(CurrencyType::PlayerExperience), experience + 10);
}

} // namespace

namespace {

/// The attacked player's profile, opened from the name plate, hides the sling; however it closes, the sling comes
/// back and shoots.
TEST_F(AttackScreenTest, TheProfileOverTheAttackGivesTheSlingBackHoweverItCloses) {
    OpenAttack(false);
    // The name plate opens the profile of a friend only.
    ASSERT_TRUE(Attack().Shown().HeaderData.User);
    const std::string victim = Attack().Shown().HeaderData.User->UserId();
    const std::string player = Get<Library>().Get<MeUserData>()->UserId();
    // The friendship is written straight into the server's store as already accepted, from the
    // victim to the player. The client knows nothing of it until the friends list is fetched
    // below.
    Device().Server().Change([&](server::Backend& backend) {
        backend.Store.Query("INSERT OR REPLACE INTO friend_links (from_id, to_id, accepted, since) VALUES (?, ?, 1, ?)",
                            {victim, player, backend.Now});
    });
    Get<TlFriendProvider>().UpdateFriendsListFromServer();
    Seconds(1);
    ASSERT_TRUE(Get<SocialService>().IsAFriendOfMine(victim));
    // Three ways to close the same profile, each with a name that SCOPED_TRACE adds to a failure.
    // They run in turn on one attack screen, so each also starts from what the one before left
    // behind.
    const std::pair<std::string_view, std::function<void()>> closings[] = {
        {"its button",
         [&] { Find("UserInfo").GetComponent<AWiredWindow>()->EventDispatcher().Dispatch({{}, "Click", "CLOSE"}); }},
        {"a tap beside it", [&] { Get<PopupOrchestrator>().CloseCurrent(false); }},
        {"the back key", [&] { PressKey(Key::Escape); }},
    };
    for (const auto& [how, close] : closings) {
        SCOPED_TRACE(how);
        // Sends the event that opens the profile straight to the window, with the header's data as
        // its payload, so no tap on the name plate is needed.
        Find("AlAttackWindow")
            .GetComponent<AWiredWindow>()
            ->EventDispatcher()
            .Dispatch({std::any(Attack().Shown().HeaderData), "Click", AttackHeaderView::EventOpenInfo});
        ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::UserInfo); }, 3));
        EXPECT_TRUE(Attack().Shown().SlingData.Disabled);
        close();
        ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::UserInfo); }, 3));
        EXPECT_FALSE(Attack().Shown().SlingData.Disabled);
    }
    // An enabled flag alone does not prove that the sling works, so a real shot ends the test.
    Shoot();
}

TEST_F(AttackScreenTest, ADoubleAttackCountsEachShotAndPaysTheWhole) {
    OpenAttack(true);
    const int64_t before = Balance(CurrencyType::Coins);
    // A big attack keeps one entry for each of its two shots, with its own loot and its own active
    // mark.
    ASSERT_EQ(Attack().Shown().IndexGroupData.size(), 2u);
    EXPECT_TRUE(Attack().Shown().IndexGroupData[0].Active);

    Shoot();
    ASSERT_TRUE(RunUntil([&] { return !Sling().Launched(); }, 10)) << "the first shot's coins count, then re-arm";
    EXPECT_EQ(Attack().Shown().IndexGroupData[0].Loot, 1000);
    EXPECT_TRUE(Attack().Shown().IndexGroupData[1].Active);
    // The first 1000 is only noted in its entry; coins reach the balance after the second shot,
    // together with the rest.
    EXPECT_EQ(Balance(CurrencyType::Coins), before);

    Shoot();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::AttackCongrats); }, 10));
    // The second shot adds half of the victory value: 1000 + 500 = 1500.
    EXPECT_EQ(Balance(CurrencyType::Coins), before + 1500);
    EXPECT_EQ(Attack().Shown().IndexGroupData[1].Loot, 500);
    EXPECT_EQ(Events("attack").back()["type"].TryString(), "double");
    ASSERT_TRUE(RunUntil([&] { return SmallSyncs() >= 1; }, 5));
    EXPECT_EQ(Device().Server().Requests("PUT", "/api/attack").size(), 1u);
}

TEST_F(AttackScreenTest, AShieldCatchesTheOnlyBallOfEvenADoubleAttack) {
    // Set before the screen opens, and on the Big record because the attack opened below is a big
    // one.
    Get<Library>().Get<Victim>()->Attack->Big->Shielded = true;
    OpenAttack(true);
    const int64_t before = Balance(CurrencyType::Coins);
    Shoot();
    // The net is shown as soon as the ball is launched, before it lands.
    EXPECT_FALSE(Attack().Shown().NetData.Disabled);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::AttackCongrats); }, 10));
    // In whole numbers 300 * 3 / 2 is 900 / 2 = 450. One shot brings the whole sum, where an
    // unshielded big attack needs two.
    EXPECT_EQ(Balance(CurrencyType::Coins), before + 300 * 3 / 2) << "the shielded value, doubled by the coefficient";
    EXPECT_EQ(Events("attack-bomb-landed").back().TryString(), "shield");
    EXPECT_EQ(Get<AttackCongratsController>().Shown().CongratsView.Title, "Shield!");
    EXPECT_FALSE(Get<AttackCongratsController>().Shown().ConfettiView.Animate);
}

TEST_F(AttackScreenTest, APullBackAimsAtTheNearestTargetAndATapInFlightDoesNothing) {
    OpenAttack(false);
    const Vec2 pouch = Find("Pouch").ScreenPosition();
    // Pulls the pouch 200 down and lets go, which must shoot just as a tap on a target does.
    Drag(pouch, pouch + Vec2{0, -200}, 0.3f, 0.1f);
    ASSERT_TRUE(Sling().Launched());
    // The ball of this drag has been shot but its launch event is still to come, so it accounts
    // for the one event added below. The tap in flight must not add another.
    const size_t shots = Events("attack-launched-ball").size();
    Tap(FirstTarget());
    ASSERT_TRUE(RunUntil([&] { return Events("attack").size() == 1; }, 10));
    EXPECT_EQ(Events("attack-launched-ball").size(), shots + 1) << "one ball";

    // The aiming curve runs from its end back to the launch point, 13 points for 12 steps.
    const auto curve = AttackHolderView::AimingCurve({0, 0, 0}, {0, 1200, 0}, 12);
    ASSERT_EQ(curve.size(), 13u);
    EXPECT_EQ(curve.front().Y, 1200);
    EXPECT_EQ(curve.back().Y, 0);
}

TEST_F(AttackScreenTest, TheSlingshotPullsOneToOneStretchesItsPathToTheTargetAndLandsWhereItWasShot) {
    OpenAttack(false);
    EXPECT_FLOAT_EQ(Sling().FlyLength(), 0.9f) << "the length of the flight clip";
    // A copy, so the sorting below leaves the sling's own list as it is.
    std::vector<TargetData> targets = Sling().Targets();
    ASSERT_GE(targets.size(), 2u);

    // The pull that aims at the target nearest to four times its height above the launch point.
    const Vec2 pouch = Find("Pouch").ScreenPosition();
    const Vec3 start = Find("Pouch").LocalPosition();
    // The later pull is 150 down, and the aim goes four times as far the other way: 4 * 150 = 600
    // above the launch zone.
    const Vec2 aim = Find("LaunchZone").ScreenPosition() + Vec2{0, 4 * 150};
    std::ranges::sort(targets, {}, [&](const TargetData& target) { return (target.Position.XY() - aim).Length(); });
    // After the sort the front is the target that the later pull will aim at. The back is the
    // farthest from it, so the two landings cannot be confused as long as there are two targets.
    const TargetData shot = targets.back(), aimedAfter = targets.front();

    // Measured before the shot, while the path is not yet stretched towards a target.
    const float ball = std::abs(Find("Launcher/Container/Ball").WorldScale().X);
    Tap(shot.Position.XY());
    ASSERT_TRUE(Sling().Launched());
    // The path ends at the target whatever way it points, and the ball keeps its size.
    SceneObject& path = Find("Launcher/Container");
    // The left edge of the path's own rectangle is its far end; taken through the path's transform
    // it gives the screen point where the flight ends.
    const Vec2 end = path.LocalToWorld() * Vec2{path.LocalRect().Min.X, 0};
    EXPECT_LT((end - shot.Position.XY()).Length(), 30) << end.X << " " << end.Y;
    EXPECT_GT(path.Scale().X, 0.1f);
    // The ball is a child of the stretched path and would be stretched with it unless its own
    // scale made up for that.
    EXPECT_NEAR(std::abs(Find("Launcher/Container/Ball").WorldScale().X), ball, 0.01f);

    // A pull in flight moves the pouch with the finger and aims elsewhere, but the ball lands where it was shot.
    Press(pouch);
    MoveTo(pouch + Vec2{0, -75});
    MoveTo(pouch + Vec2{0, -150});
    Frames(1);
    // The pouch follows the finger one to one, even while a ball is in the air: 150 down on the
    // screen is 150 down in its own position.
    EXPECT_NEAR(Find("Pouch").LocalPosition().Y, start.Y - 150, 0.5f);
    Release();
    ASSERT_TRUE(RunUntil([&] { return Events("attack").size() == 1; }, 10));
    // Looks a decoration up by its slot, skipping empty entries. A slot that is not found counts
    // as unbroken, so the check that the shot slot is broken also proves that it exists.
    const auto broken = [&](StringHash slot) {
        for (const auto& decor : Attack().Shown().LocationSection->Location->Decors)
            if (decor && decor->DecorView.Data.Address.Slot == slot)
                return decor->DecorView.Data.Broken;
        return false;
    };
    EXPECT_TRUE(broken(shot.Slot));
    EXPECT_FALSE(broken(aimedAfter.Slot));
}

TEST_F(AttackScreenTest, AimingWorksInTheCamerasWorldAndThePathStretchesByItsCorners) {
    OpenAttack(false);
    // Seventy points of the canvas to a unit of the camera's world.
    const Vec3 a{300, 500, 0}, b{370, 640, 0};
    EXPECT_FLOAT_EQ(Sling().ToWorld(b).X - Sling().ToWorld(a).X, 1);
    EXPECT_FLOAT_EQ(Sling().ToWorld(b).Y - Sling().ToWorld(a).Y, 2);
    EXPECT_NEAR(Sling().ToCanvas(Sling().ToWorld(b)).Y, 640, 0.01f);

    // A path 1000 long and 10 wide, turned straight up, then seen edge on, then its corners in a heap.
    using Corners = std::array<Vec3, 4>;
    const Corners up{{{-5, 1000, 0}, {5, 1000, 0}, {5, 0, 0}, {-5, 0, 0}}};
    const Corners edgeOn{{{0, 1000, 0}, {0, 1000, 0}, {0, 0, 0}, {0, 0, 0}}};
    const Corners heap{};
    // The stretch is the part of the direction that runs along the path, divided by the path's
    // length. For {40, 500} that is 500 / 1000 = 0.5, so the 40 sideways does not count. A width
    // of zero changes nothing. A path without length gives 0 instead of a division by zero, and a
    // direction that points backwards gives 0 instead of a negative scale.
    const std::tuple<Vec3, Corners, float> cases[] = {{{0, 2000, 0}, up, 2},
                                                      {{40, 500, 0}, up, 0.5f},
                                                      {{0, 500, 0}, edgeOn, 0.5f},
                                                      {{0, 500, 0}, heap, 0},
                                                      {{0, -500, 0}, up, 0}};
    for (const auto& [dir, corners, stretch] : cases)
        EXPECT_FLOAT_EQ(AttackHolderView::Stretch(dir, corners), stretch) << dir.X << " " << dir.Y;
}

TEST_F(AttackScreenTest, AFlightThatOutlivesItsScreenNeverLands) {
    OpenAttack(false);
    Tap(FirstTarget());
    Get<UiOrchestrator>().Close<AltAttackController>();
    // The limit is shorter than the flight, 0.9 - 0.3 = 0.6, so the window is gone while the ball
    // is still in the air.
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::AlAttackWindow); }, Sling().FlyLength() - 0.3f));
    // Long past the moment of landing, so that a finish left running would have shown itself by
    // now.
    Seconds(5);
    EXPECT_TRUE(Events("attack").empty());
    EXPECT_TRUE(Device().Server().Requests("PUT", "/api/attack").empty());
}

/// A screen that closes a moment after the shot, before the ball has left the sling, hears of the ball no more: not
/// its launch, nor its landing in the shield's net.
TEST_F(AttackScreenTest, AScreenClosedBeforeTheBallLeavesHearsNothingOfIt) {
    // The shield brings the net into play, and Small is the record used by the attacks below. It
    // stays set for both rounds.
    Get<Library>().Get<Victim>()->Attack->Small->Shielded = true;
    for (const float closeAfter : {0.0f, 0.1f}) {
        SCOPED_TRACE(closeAfter);
        OpenAttack(false);
        Tap(FirstTarget());
        ASSERT_TRUE(Sling().Launched());
        Seconds(closeAfter);
        Get<UiOrchestrator>().Close<AltAttackController>();
        // Waits out a whole flight and 1 more from the closing, so neither a late launch nor a
        // late landing can slip past the checks.
        Seconds(Sling().FlyLength() + 1);
        EXPECT_FALSE(IsOpen(UiBlueprintType::AlAttackWindow));
        // The events are never cleared between rounds, so an event from the first round would fail
        // the second one as well.
        EXPECT_TRUE(Events("attack-launched-ball").empty());
        EXPECT_TRUE(Events("attack-bomb-landed").empty());
        EXPECT_TRUE(Events("attack").empty());
    }
}

} // namespace

namespace {

TEST_F(AttackScreenTest, InTheBoardGamesGroupTheSplashOpensASmallAttackInPlaceOfTheSection) {
    Device().Server().SetGroups({"board_game"});
    Restart();
    // The restarted game needs the fixed values again, since those from SetUp were given to the
    // game before it.
    Configure();
    // The board's own roll, stopped on an attack tile, is what opens it.
    Get<BoardGameEventService>().SetCurrentBoardState(BoardGameState::MovingPiece);
    Get<SignalBus>().Fire(SpinAnimationAttackSplashDone{});
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::AlAttackWindow) && !Sling().Targets().empty(); }, 20));
    EXPECT_FALSE(Attack().BigAttack());
    EXPECT_FALSE(Attack().Shown().HolderData.Shielded) << "no attack tile with a shield was rolled";
}

} // namespace

namespace {

TEST_F(AttackScreenTest, TheBlastStaysOverTheBrokenDecorationAndTheNextAttackStartsAfresh) {
    OpenAttack(false);
    // Kept from before the shot, as the place to compare the blast with once the decoration is
    // broken.
    const Vec2 target = FirstTarget();
    Shoot();
    ASSERT_TRUE(RunUntil([&] { return !Attack().Shown().AttackedData.Disabled; }, 3));
    Seconds(0.5f);
    const SceneObject& blast = Find("Attacked/Explosion");
    EXPECT_TRUE(blast.IsActiveInHierarchy()) << "the smoke stays until the screen ends";
    // The margin of 150 allows for an offset between the marker and the blast, while a blast left
    // at the middle of the screen would fail.
    EXPECT_LT((blast.ScreenPosition() - target).Length(), 150) << "over the decoration, not the middle";

    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::AttackCongrats); }, 5));
    Tap("Claim");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::AlAttackWindow); }, 5));
    Seconds(1);

    // Its canvas kept the screen's object, which the second attack must show as new all the same.
    OpenAttack(true);
    // The second attack is big where the first was small, so values left over from the first would
    // show in the checks that follow.
    EXPECT_TRUE(Attack().BigAttack());
    EXPECT_FALSE(Attack().Shown().HeaderData.Disabled);
    EXPECT_FALSE(Attack().Shown().SlingData.Disabled);
    // The first attack switched this part on for its blast; a fresh attack has to begin with it
    // off.
    EXPECT_TRUE(Attack().Shown().AttackedData.Disabled);
    EXPECT_EQ(Attack().Shown().IndexGroupData.size(), 2u);
    EXPECT_TRUE(Find("Bomb").IsActiveInHierarchy());
}

} // namespace

namespace {

// The room under attack never shows its decoration buttons, yet it is aimed by their markers: asking for them makes
// them, once.
TEST_F(AttackScreenTest, TheRoomUnderAttackOffersAMarkerForEachButton) {
    OpenAttack(false);
    const auto* room = Find("Shake/Location").GetComponentInChildren<DecorViewGroupLoader>()->DecorGroupView();
    ASSERT_NE(room, nullptr);
    // This first call is what makes the markers, so the children of DecorIcons may be counted only
    // after it.
    const auto markers = room->GetTargetPositions();
    EXPECT_FALSE(markers.empty());
    EXPECT_EQ(room->Object().Find("DecorIcons")->Children().size(), markers.size());
    // A second call must find the markers that are there: making them again would return more than
    // before.
    EXPECT_EQ(room->GetTargetPositions().size(), markers.size()) << "made once";
}

} // namespace
