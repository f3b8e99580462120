/*
 * Clicks at random on the real screen and, at random moments, lets it come to rest and compares it
 * with the rules. Each click first tops up the player's supplies and reopens the board if it was
 * closed. Clicks do not wait for animations, so they land in the middle of moves, deals and
 * popups. Launching comes first, since the choice of a click reads the running state.
 */
#include "data/currency/CurrencyType.h"
#include "engine/input/Input.h"
#include "engine/system/Random.h"
#include "engine/widgets/Button.h"
#include "game/match/board/Pairtile.h"
#include "game/match/board/UiRoot.h"
#include "game/match/rules/PairtileState.h"
#include "tests/support/BoardPlayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogWatch.h"

#include <algorithm>

namespace {

/// Clicks about in one level, over and over, as fast as once a frame. The level's number is the seed.
class RandomClickingTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    // Of 100 rolls, 8 go to buttons, 6 to any point of the 1080 by 1920 screen, 76 to a careful
    // choice of card and 10 to a careless one. After a win or with a full hand it is always a
    // button, as tapping cards leads no further.
    void Click() {
        const int roll = _random.Next(100);
        if (roll < 8 || Player.State().Won || Player.State().Hand.IsFull())
            ClickAt(SomeButton());
        else if (roll < 14)
            ClickAt({_random.Range(0.f, 1080.f), _random.Range(0.f, 1920.f)});
        else if (const auto card = SomeCard(roll < 90))
            ClickAt(Player.MiddleOf(*card));
        else
            ClickAt({});
    }

    /// Keeps the player in the level, and able to afford anything.
    void Resupply() {
        // Set again before each click, because a win moves the player on to another level.
        Player.SetLevel(GetParam());
        for (const CurrencyType type :
             {CurrencyType::Energy, CurrencyType::Undo, CurrencyType::SuperUndo, CurrencyType::Magnifier})
            if (Balance(type) < 3)
                Give(type, 1);
        if (!Player.Board().Object().IsActiveSelf())
            Player.Launch();
    }

    void SettleAndCompare() {
        LetGo();
        Frames();
        ASSERT_TRUE(RunUntil([&] { return Player.IsIdle(); }));
        Seconds(0.2f);
        // The extra wait may have started something new or closed the board, and then there is
        // nothing at rest to compare.
        if (!Player.IsOpen() || !Player.IsIdle())
            return;
        Player.CheckAgainstRules();
        EXPECT_FALSE(Get<UiRoot>().TouchBlocker->IsActiveSelf());
        ++Comparisons;
        // These two only listen while nothing moves.
        for (const char* special : {"MagnetView/Button", "BombView/Button"})
            if (Find(special).IsActiveInHierarchy())
                Tap(special);
    }

    bool OneIn(int count) { return _random.Next(count) == 0; }

    BoardPlayer Player{*this};
    int Comparisons = 0;

private:
    /// A touch lasts two frames, so two fingers take turns.
    void ClickAt(Vec2 point) {
        // The old touch has to end before the finger changes below, since LetGo releases whichever
        // finger is current.
        LetGo();
        _pressed = point;
        Get<Input>().SetMultiTouchEnabled(true);
        Get<Input>().Press(point, _finger ^= 1);
        Frames();
    }

    void LetGo() {
        // The exchange empties the stored point, so a second call releases nothing.
        if (const auto point = std::exchange(_pressed, std::nullopt))
            Get<Input>().Release(*point, _finger);
    }

    Vec2 SomeButton() {
        std::vector<Button*> buttons = Player.Board().Object().GetComponentsInChildren<Button>();
        // The close button stays in the list one time in six, which keeps most of the play inside
        // the level.
        const bool mayLeave = OneIn(6);
        std::erase_if(buttons, [&](const Button* button) {
            return !button->IsActiveAndEnabled() || button->Object().Name() == "Settings" ||
                   (button == Player.Board().CloseButton.Get() && !mayLeave);
        });
        return buttons.empty() ? Vec2{} : buttons[_random.Next(buttons.size())]->Object().WorldRect().Center();
    }

    /// A careful player prefers what the hand holds most of, and so gets deep into the level.
    std::optional<TileAddress> SomeCard(bool careful) {
        const PairtileState& state = Player.State();
        CardList cards = Player.Board().GetCards(TileLocation::Board);
        std::erase_if(cards, [&](const auto& card) { return !state.IsClickValid(card->Address.Index); });
        // Cards in the super undo tray are added without a test for cover.
        std::ranges::copy(Player.Board().GetCards(TileLocation::SuperUndo), std::back_inserter(cards));
        if (cards.empty())
            return std::nullopt;
        // The maximum returns the first of equal cards, so the shuffle is what decides ties. A
        // careless choice rates every card 0 and becomes purely random.
        _random.Shuffle(cards);
        const auto held = [&](const auto& card) { return careful ? state.Hand.CountOf(card->VisualId) : 0; };
        return (*std::ranges::max_element(cards, {}, held))->Address;
    }

    std::optional<Vec2> _pressed;
    int _finger = 0;
    Random _random{static_cast<uint64_t>(GetParam())};
};

TEST_P(RandomClickingTest, TheScreenAgreesWithTheRulesWheneverItRests) {
    const LogWatch log;
    Player.SetLevel(GetParam());
    Player.Launch();
    // An assertion that fails in a helper leaves just that helper, so the loop has to look for
    // failures itself.
    for (int click = 0; click < 1500 && !HasFailure(); ++click) {
        SCOPED_TRACE(click);
        Resupply();
        Click();
        if (OneIn(40))
            SettleAndCompare();
        log.RejectOtherErrors();
    }
    // About one click in 40 asks for a comparison, some 37 in a run, and a few of them find the
    // board closed. The floor makes sure that enough were really made.
    EXPECT_GE(Comparisons, 10);
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomClickingTest, testing::Values(5, 17, 79, 90, 92, 108));

} // namespace
