/*
 * Runs the avatar badge rules, the name prompt and the info panel through the GameTest fixture,
 * and the stored form and picture arrows of the name change as plain tests. The fixture tests
 * fetch services and records with Get and edit those records in place, so a step starts from what
 * the step before left behind. Windows are driven by events sent to their dispatcher, and Seconds
 * lets the game run before the outcome is checked.
 */
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "social/friends/badges/AvatarBadgeService.h"
#include "social/friends/info/InfoPanelController.h"
#include "social/friends/rename/NameChangeController.h"
#include "social/friends/rename/NameChangeService.h"
#include "tests/support/GameTest.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

using NamesAndBadgesTest = GameTest;

TEST_F(NamesAndBadgesTest, ATierOpensWithAPremiumBadgeOfTheTierBelow) {
    const AvatarBadgeService& badges = Get<AvatarBadgeService>();
    // A reference, not a copy: the assignments below change the very list the badge service judges
    // by.
    auto& owned = Get<Library>().Get<GameStats>()->OwnedAvatars;
    owned.clear();
    EXPECT_FALSE(badges.IsTierLocked(1));
    EXPECT_TRUE(badges.IsTierLocked(2));
    EXPECT_TRUE(badges.IsTierLocked(3));
    EXPECT_TRUE(badges.IsDisabled(3)) << "its VIP badge waits for tier 2";
    EXPECT_FALSE(badges.IsDisabled(2)) << "no VIP badge";
    EXPECT_FALSE(badges.IsDisabled(4));

    owned = {4}; // a Regular badge of tier 2
    // Owning a badge of tier 2 is not enough for tier 3. It has to be the Premium one.
    EXPECT_TRUE(badges.IsTierLocked(3));
    owned = {3}; // the Premium one of tier 1
    EXPECT_FALSE(badges.IsTierLocked(2));
    EXPECT_TRUE(badges.IsTierLocked(3));
    // Owning badge 3 opens tier 2, and that in turn ends the wait of badge 3 itself.
    EXPECT_FALSE(badges.IsDisabled(3));
    owned = {3, 5};
    EXPECT_FALSE(badges.IsTierLocked(3));

    AvatarBadgeInfo info;
    EXPECT_FALSE(badges.GetAvatarBadgeInfoByID(0, info));
    ASSERT_TRUE(badges.GetAvatarBadgeInfoByID(5, info));
    EXPECT_EQ(info.PurchaseType, AvatarBadgePurchaseType::Premium);
    SpritePtr sprite;
    EXPECT_TRUE(badges.GetDefaultBadgeSprite(sprite));
}

TEST_F(NamesAndBadgesTest, TheNamePromptTakesThreeToFifteenCharactersAndCountsEachDismissal) {
    EXPECT_FALSE(NameChangeController::IsValid("Jo"));
    EXPECT_TRUE(NameChangeController::IsValid("Joe"));
    // Seven letters, a space and seven letters make 15. The name below has two spaces and so 16:
    // inner spaces count towards the length.
    EXPECT_TRUE(NameChangeController::IsValid("Fifteen letters"));
    EXPECT_FALSE(NameChangeController::IsValid("Sixteen  letters"));

    const auto me = Get<Library>().Get<MeUserData>();
    const auto data = Get<Library>().Get<NameChangeData>();
    ASSERT_TRUE(data);
    me->CustomName = std::string(UserData::DefaultName);
    me->FbFirstName = "Ann";
    Get<UiOrchestrator>().Open<NameChangeController>();
    Seconds(1);
    auto type = [this](std::string text) {
        Get<NameChangeController>().GetWindow()->EventDispatcher().Dispatch(
            {std::move(text), "EDIT_INPUT", "EVENT NAME INPUT CHANGED"});
    };
    // The spaces around the name are trimmed, which leaves exactly the Facebook first name set
    // above. That is why the change is stored and yet counted as a dismissal.
    type("  Ann  ");
    Get<NameChangeController>().GetWindow()->EventDispatcher().Dispatch({{}, "CLICK", "EVENT PRESSED CHANGE"});
    Seconds(1);
    EXPECT_FALSE(Get<NameChangeController>().IsOpen());
    EXPECT_EQ(me->CustomName, "Ann");
    EXPECT_EQ(data->Current, 1) << "the Facebook name still counts as putting it off";
    EXPECT_TRUE(data->Changed);

    *data = {};
    me->CustomName = std::string(UserData::DefaultName);
    Get<NameChangeService>().PressedLater();
    EXPECT_EQ(data->Current, 1);
    EXPECT_FALSE(data->Changed);
    me->CustomName = "Rosa";
    // The count stays at 1 this time: with a name of their own, the player is marked as having
    // changed it instead of putting it off.
    Get<NameChangeService>().PressedLater();
    EXPECT_TRUE(data->Changed);
    EXPECT_EQ(data->Current, 1);
}

TEST_F(NamesAndBadgesTest, AnInfoPanelOffersNothingForAPlayerAndClosesAtOnce) {
    int closed = 0;
    Get<SignalBus>().Subscribe<InfoPanelClosedSignal>(this, [&closed] { ++closed; });
    for (const std::any& target :
         {std::any(InfoPanelController::PlayerTarget({10, 20}, std::make_shared<UserData>("AB00000009", "Milo"))),
          std::any(InfoPanelController::VictimTarget({10, 20}, std::make_shared<UserData>("AB00000009", "Milo")))}) {
        // Both kinds of target must close by themselves within the second and send one closing
        // signal each, hence the two counted at the end.
        Get<UiOrchestrator>().Open<InfoPanelController>(target);
        Seconds(1);
        EXPECT_FALSE(Get<InfoPanelController>().IsOpen());
    }
    EXPECT_EQ(closed, 2);
}

TEST(NameChangeData, LastShownIsWrittenToFourPlacesAndReadAsASingle) {
    NameChangeData data{.Current = 2, .LastShown = 12.3456789, .Changed = true};
    const Json json = ToJson(data);
    EXPECT_EQ(json["Curent"].TryInt(), 2);
    EXPECT_DOUBLE_EQ(json["LastShown"].TryDouble(), 12.3457);
    NameChangeData read;
    ASSERT_TRUE(ReadJson(json, read));
    // Writing rounds 12.3456789 to 12.3457, and reading goes through a float. The result is that
    // float widened to a double, which is not equal to the double 12.3457.
    EXPECT_EQ(read.LastShown, static_cast<double>(12.3457f));
    EXPECT_TRUE(read.Changed);
}

TEST(NameChangeImage, TheArrowsTakeTurnsBetweenTheTwoLooks) {
    using Type = MeUserData::NameChangeImageType;
    // With only two looks, either direction leads to the other one, so the flag makes no
    // difference to the result.
    EXPECT_EQ(NameChangeImageView::Next(Type::Boy, true), Type::Girl);
    EXPECT_EQ(NameChangeImageView::Next(Type::Girl, true), Type::Boy);
    EXPECT_EQ(NameChangeImageView::Next(Type::Boy, false), Type::Girl);
    EXPECT_EQ(NameChangeImageView::Next(Type::Girl, false), Type::Boy);
}

} // namespace
