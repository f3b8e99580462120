/*
 * Checks that the special gift window pays out as it opens, closes a short while after Collect is
 * tapped, and is offered once per occurrence of its event, even across a restart. Offered()
 * triggers the offer and tells whether the window came up; the tests compare balances and recorded
 * claims around it. The fixture runs with timed events off, and the gift is offered all the same.
 */
#include "shell/popups/InfoMsngrService.h"
#include "tests/events/EventFixture.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class SpecialGiftTest : public EventFixture {
protected:
    SpecialGiftTest() : EventFixture(false) {}

    // Arriving in the main section brings up the offer. When that section is already in front
    // there is no arrival, so the popup check is called directly. The answer is false once 2 s
    // pass without the window.
    bool Offered() {
        if (Get<SectionsState>().PositionIndex != SectionIndex::MainMechanic) {
            Get<UiOrchestrator>().GoToSection(SectionIndex::MainMechanic);
            Seconds(0.6f);
        } else {
            Get<InfoMsngrService>().CheckAdditionalPopups();
        }
        return RunUntil([&] { return IsOpen(UiBlueprintType::SpecialGiftEvent); }, 2);
    }
};

TEST_F(SpecialGiftTest, TheWindowPaysAsItOpensAndGoesOnceAfterItsBurst) {
    // Coin amounts come in thousandths, so 2000000 pays 2,000 coins, while the 5 lives are paid as
    // they stand.
    StartWith({Running(46, 4600, 7, R"({"Prizes": [{"Type": 3, "Amount": 5}, {"Type": 1, "Amount": 2000000}]})")});
    const int64_t lives = Balance(CurrencyType::Energy);
    const int64_t coins = Balance(CurrencyType::Coins);
    ASSERT_TRUE(Offered());
    // Paid before Collect is tapped, so the balances already differ here.
    EXPECT_EQ(Balance(CurrencyType::Energy), lives + 5);
    EXPECT_EQ(Balance(CurrencyType::Coins), coins + 2000);
    EXPECT_EQ(Events("special-gift-event-claim").size(), 1u);

    Seconds(1);
    Tap("SpecialGiftEvent/Collect");
    // Half a second after the tap the window is still open for its burst; after a full second it
    // is gone.
    Seconds(0.5f);
    EXPECT_TRUE(IsOpen(UiBlueprintType::SpecialGiftEvent));
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen(UiBlueprintType::SpecialGiftEvent));
    EXPECT_FALSE(Offered());

    // An occurrence that ends elsewhere is a new one, with a new gift.
    Send({Running(46, 4601, 8)});
    Away(600);
    EXPECT_TRUE(Offered());
    EXPECT_EQ(Events("special-gift-event-claim").size(), 2u);
}

TEST_F(SpecialGiftTest, AGiftWithoutPrizesOfItsOwnGivesTheDefaultsAndStaysClosedAfterARestart) {
    StartWith({Running(46, 4600)});
    const int64_t coins = Balance(CurrencyType::Coins);
    const int64_t lives = Balance(CurrencyType::Energy);
    const int64_t tokens = Balance(CurrencyType::TeamToken);
    // The event brings no prize list, so the default prizes are paid: coins, lives and team
    // tokens.
    ASSERT_TRUE(Offered());
    // 1,000,000 coins as the server counts them.
    EXPECT_EQ(Balance(CurrencyType::Coins), coins + 1000);
    EXPECT_EQ(Balance(CurrencyType::Energy), lives + 20);
    EXPECT_EQ(Balance(CurrencyType::TeamToken), tokens + 10);
    EXPECT_EQ(Events("special-gift-event-claim").size(), 1u);

    Seconds(1);
    Tap("SpecialGiftEvent/Collect");
    Seconds(0.7f);
    EXPECT_TRUE(IsOpen(UiBlueprintType::SpecialGiftEvent)) << "the burst plays for 0.75 s";
    Seconds(0.3f);
    EXPECT_FALSE(IsOpen(UiBlueprintType::SpecialGiftEvent));
    // Tapping Collect adds no second claim to the one recorded on opening.
    EXPECT_EQ(Events("special-gift-event-claim").size(), 1u);

    Restart();
    // The claim outlives the restart, so the same occurrence is not offered again.
    EXPECT_FALSE(Offered());
}

} // namespace
