/*
 * Drives a piggy bank event from its first spin to its purchase and its reminder. Spins are fired
 * as signals and change the saved event state: Progress is the amount in the bank, Stage moves at
 * the threshold and at the top, and SubData counts purchases. The tests read and set that state
 * directly, so StartBank has to come first. Purchases go through the test store, with or without a
 * crash after the payment.
 */
#include "commerce/piggybank/PiggyBankService.h"
#include "commerce/piggybank/PiggyBankSignals.h"
#include "core/time/ServerTime.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "events/core/EventService.h"
#include "events/core/EventState.h"
#include "events/core/ShopEventAddOns.h"
#include "game/engagement/notifications/Notification.h"
#include "game/engagement/notifications/NotificationCreators.h"
#include "game/engagement/notifications/NotificationModel.h"
#include "tests/commerce/shop/ShopFixture.h"

namespace {

/// The game with a piggy bank of the add-on that a test gives, and the test store.
class PiggyBankTest : public ShopFixture {
protected:
    // Starts the game with the bank as its only special event, open since an hour ago and for
    // seven more days. The add-on is JSON text placed into the event as it is. The handout must be
    // written before Start, which is when the game is expected to pick it up.
    void StartBank(std::string_view addOn = "{}") {
        const int64_t now = Device().Server().Now().ToUnixTimestamp();
        Json& listed = Device().Server().Handout("SpecialEvents") = Json::Array();
        listed.Add(Json::Parse(Format(R"({{"Type": 21, "Identifier": 2100, "StartedAt": {}, "ValidUntil": {},
            "AdditionalData": {}}})",
                                      now - 3600, now + 7 * 24 * 3600, addOn)));
        Start();
        ASSERT_TRUE(Bank().IsPiggyBankActive());
    }

    PiggyBankService& Bank() const { return Get<PiggyBankService>(); }
    std::shared_ptr<EventState> State() const { return Get<EventService>().GetEventState(TlEventType::PiggyBank); }
    // Takes the bet first, while the signal takes the coins first.
    void Spin(int bet, int coins, SpinnerType type = SpinnerType::Regular) const {
        Get<SignalBus>().Fire(ProgressPiggyBankSignal{coins, bet, type});
    }
    /// What the bank window's buy button does once the bank holds enough.
    bool PressBuy() {
        // Marks the coming purchase as one of the bank. Without it the same product leaves the
        // bank untouched, as a later test shows.
        Bank().BuyingPiggyBank = true;
        return AskFor(Bank().AddOn()->ProductId);
    }
    void CrashAndStart() {
        // Lifts the limits on the disk first, so that the new start can write its files again.
        Disk->RenamesLeft = Disk->StepsLeft = std::nullopt;
        Kill();
        Start();
    }
};

TEST_F(PiggyBankTest, AnEmptyAddOnGivesTheDefaults) {
    StartBank();
    const PiggyBankAddOnData& addOn = *Bank().AddOn();
    EXPECT_EQ(addOn.MaxAmount, 1000);
    EXPECT_EQ(addOn.Threshold, 500);
    EXPECT_EQ(addOn.Multiplier, 1);
    EXPECT_EQ(addOn.ProductId, "offer01");
    EXPECT_EQ(addOn.PurchaseLimit, 1);
    EXPECT_EQ(addOn.LastChanceReminder, 60);
    EXPECT_EQ(addOn.Type, CurrencyType::Energy);
}

TEST_F(PiggyBankTest, SpinsFillTheBankUpToItsTopAndMoveItsStageOnce) {
    StartBank(R"({"Multiplier": 2})");
    std::vector<int> added;
    Get<SignalBus>().Subscribe<PiggyBankProgressedSignal>(
        this, [&](const PiggyBankProgressedSignal& signal) { added.push_back(signal.Amount); });
    // The spin below brings 10 * 2 = 20, but only 10 still fit.
    State()->Progress = 990;

    Spin(10, 5000);
    // The signal tells the full 20, not the 10 that went in.
    EXPECT_EQ(added, std::vector{20});
    EXPECT_EQ(State()->Progress, 1000);
    // Stage 2 stands for a full bank; passing only the threshold gives 1.
    EXPECT_EQ(State()->Stage, 2);

    // A pyramid spin never fills the bank; an energy bank ignores coins.
    Spin(10, 0, SpinnerType::Pyramid);
    Spin(0, 500);
    EXPECT_EQ(added.size(), 1u);
}

TEST_F(PiggyBankTest, ACoinBankTakesTheStoredLootAndHugeWinsDoNotWrap) {
    StartBank(R"({"Type": 1, "Multiplier": 1000000, "MaxAmount": 2000000000, "Threshold": 1000})");
    Bank().SetAdditionalAmount(5);
    // The spin itself has no coins to give, yet the 5 set aside are taken: 5 * 1,000,000 =
    // 5,000,000.
    Spin(0, -1);
    EXPECT_EQ(State()->Progress, 5000000);
    // The loot goes with the first signal, whatever it brings.
    Spin(0, -1);
    EXPECT_EQ(State()->Progress, 5000000);

    // 3,000 coins times a million is far beyond 32 bits: the bank fills to its top, never below zero.
    Spin(0, 3000);
    EXPECT_EQ(State()->Progress, 2000000000);
    EXPECT_EQ(State()->Stage, 2);
}

TEST_F(PiggyBankTest, TheFirstCheckShowsTheHypeAndABankRequestWaitsForTheNext) {
    StartBank();
    ASSERT_FALSE(IsOpen(UiBlueprintType::PiggyBankHype));
    // 480 + 30 = 510 passes the default threshold of 500 and stays under the top of 1000, hence
    // stage 1.
    State()->Progress = 480;
    Spin(30, 0);
    ASSERT_EQ(State()->Stage, 1);
    // This is more than a question: a true answer also brings up the window that is due. Two are
    // due here, and each call shows one, the hype first.
    EXPECT_TRUE(Bank().ShouldShowAnyPiggyBankPopup());
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::PiggyBankHype); }, 2));
    EXPECT_FALSE(IsOpen(UiBlueprintType::PiggyBankEvent));
    EXPECT_EQ(Events("piggy_bank_hype").size(), 1u);
    Seconds(0.5f);
    Tap("PiggyBankHype/Close");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::PiggyBankHype); }, 2));

    EXPECT_TRUE(Bank().ShouldShowAnyPiggyBankPopup());
    EXPECT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::PiggyBankEvent); }, 2));
    // Both windows have had their turn, so nothing is left to show.
    EXPECT_FALSE(Bank().ShouldShowAnyPiggyBankPopup());
}

TEST_F(PiggyBankTest, TheHypeComesOnceAnEventAndNotAgainAtTheNextStart) {
    StartBank();
    EXPECT_TRUE(Bank().ShouldShowAnyPiggyBankPopup());
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::PiggyBankHype); }, 2));
    Seconds(0.5f);
    Tap("PiggyBankHype/Close");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::PiggyBankHype); }, 2));

    // The other timed events are switched off, which must not make the bank's event look new at each start.
    Restart();
    ASSERT_TRUE(Bank().IsPiggyBankActive());
    // That the hype was seen must survive the restart, and the empty bank has no request of its
    // own.
    EXPECT_FALSE(Bank().ShouldShowAnyPiggyBankPopup());
    EXPECT_FALSE(IsOpen(UiBlueprintType::PiggyBankHype));
}

/// Breaks a coin bank of 700 through the test store, and stops the game right after the payment if asked.
class PiggyBankPurchaseTest : public PiggyBankTest, public testing::WithParamInterface<bool> {};

TEST_P(PiggyBankPurchaseTest, BuyingTheBankPaysItOnceAndEmptiesIt) {
    StartBank(R"({"Type": 1})");
    State()->Progress = 700;
    // Writing Progress directly does not move the stage, so it is set to what 700 would have
    // given.
    State()->Stage = 1;
    const int64_t coins = Coins();
    ASSERT_TRUE(PressBuy());
    Store().Pay();
    // Killed here, the game has had no frames to handle the payment, and the next start must do
    // it. Otherwise two frames are enough.
    if (GetParam())
        CrashAndStart();
    else
        Frames(2);
    EXPECT_EQ(Coins(), coins + 700);
    EXPECT_EQ(State()->Progress, 0);
    // One purchase reaches the default limit of 1, which closes the bank below.
    EXPECT_EQ(State()->SubData, 1);
    EXPECT_TRUE(Store().Unconfirmed().empty());
    EXPECT_EQ(Events("piggy_bank_purchase").size(), 1u);
    // Its one purchase is made: the bank is gone until the next event.
    EXPECT_FALSE(Bank().IsPiggyBankActive());
    EXPECT_EQ(Bank().GetPiggyBankProgress(), 0);
    // Another start must find nothing left to pay out.
    CrashAndStart();
    EXPECT_EQ(Coins(), coins + 700);
    EXPECT_EQ(State()->SubData, 1);
}

INSTANTIATE_TEST_SUITE_P(KilledRightAfterBuy, PiggyBankPurchaseTest, testing::Bool());

TEST_F(PiggyBankTest, TheProductBoughtOtherwiseLeavesTheBankAlone) {
    StartBank();
    State()->Progress = 700;
    // This is the bank's default product, but it is asked for without marking a bank purchase.
    ASSERT_TRUE(AskFor("offer01"));
    Store().Pay();
    CrashAndStart();
    EXPECT_EQ(State()->Progress, 700);
    EXPECT_EQ(State()->SubData, 0);
}

TEST_F(PiggyBankTest, AnOpenBankIsRecalledThreeHoursBeforeItCloses) {
    StartBank();
    // Clears the model before creating, so each call returns only what the bank's creator adds for
    // the state at that moment.
    const auto made = [&] {
        Get<NotificationModel>().CancelNotifications();
        Services().Create<NotificationPiggyBank>()->CreateNotifications();
        std::vector<std::pair<int, std::string>> all;
        for (const auto& n : Get<NotificationModel>().Notifications())
            all.emplace_back(n->Seconds, n->MessageAndroid);
        return all;
    };
    const int left = static_cast<int>((State()->EndsIn - ServerTime::Now()).TotalSeconds());
    EXPECT_EQ(made(), (std::vector<std::pair<int, std::string>>{{left - 3 * 3600, "Your piggy bank closes soon!"}}));
    // With exactly three hours left the reminder would be due at once, and none is made.
    State()->EndsIn = ServerTime::Now() + TimeSpan::FromHours(3);
    EXPECT_TRUE(made().empty());
    // A bank bought to its limit is closed.
    State()->EndsIn = ServerTime::Now() + TimeSpan::FromDays(1);
    State()->SubData = Bank().AddOn()->PurchaseLimit;
    EXPECT_TRUE(made().empty());
}

} // namespace
