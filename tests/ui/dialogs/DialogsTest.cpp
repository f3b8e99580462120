/*
 * Opens popups in the running game and follows them through opening, answering and closing. Ask
 * fills in callbacks that write to Answers, opens the question and waits until its animation is
 * over. Count reads the recorded events of a window, which shows that a repeated request has not
 * opened or closed it twice.
 */
#include "engine/ui/CanvasGroup.h"
#include "tests/support/GameTest.h"
#include "ui/audio/AudioController.h"
#include "ui/dialogs/SimpleConfirmDialogController.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

namespace {

using Question = SimpleConfirmDialogController::PackedParams;

class DialogsTest : public GameTest {
protected:
    void Ask(Question question) {
        question.CallbackYes = [this] { Answers += "yes "; };
        question.CallbackNo = [this] { Answers += "no "; };
        Get<UiOrchestrator>().Open<SimpleConfirmDialogController>(question);
        Seconds(0.4f);
    }

    auto Count(std::string_view event, UiBlueprintType window) {
        // An event counts if its payload is the window's name as a JSON string.
        return std::ranges::count(Events(event), Json(ToString(window)));
    }

    std::string Answers;
};

TEST_F(DialogsTest, BothDialogsAnimateSoundAndCloseOnceByMouseAndByEscape) {
    std::vector<std::string> sounds;
    Get<AudioController>().OnUISoundPlay.Add(this, [&](const SoundModel& sound, SoundBehaviourType, float) {
        // Taps can make sounds of their own, so only the popup sounds are kept.
        if (sound.SoundType.starts_with("Popup"))
            sounds.push_back(sound.SoundType);
    });
    for (const auto window : {UiBlueprintType::ErrorPopup, UiBlueprintType::SimpleConfirmDialog}) {
        for (const int time : {1, 2}) {
            const std::string name = ToString(window);
            Get<UiOrchestrator>().Open(window);
            // A second request for a window that is opening must add neither an event nor a sound.
            Get<UiOrchestrator>().Open(window);
            Frames(2);
            EXPECT_LT(Find(name + "/Panel").Scale().X, 0.9f);
            Seconds(0.4f);
            EXPECT_FLOAT_EQ(Find(name + "/Panel").Scale().X, 1);

            if (time == 1)
                Tap(name + "/Close");
            else
                PressKey(Key::Escape);
            // The window counts as open until its closing animation is over.
            EXPECT_TRUE(IsOpen(window));
            Seconds(0.3f);
            EXPECT_FALSE(IsOpen(window));
            // Events add up over both rounds, so the count equals the number of the round.
            EXPECT_EQ(Count("window-opened", window), time);
            EXPECT_EQ(Count("w-close", window), time);
            EXPECT_THAT(std::exchange(sounds, {}), testing::ElementsAre("PopupIn", "PopupOut"));
        }
    }
}

TEST_F(DialogsTest, AQuestionIsAnsweredOnceAndClosingItIsNoAnswer) {
    Ask({"Leave?"});
    Tap("SimpleConfirmDialog/Yes");
    // This tap lands while the dialog is closing and must not give a second answer.
    Tap("SimpleConfirmDialog/Yes");
    Seconds(0.3f);
    Ask({"Leave?"});
    Tap("SimpleConfirmDialog/No");
    Seconds(0.3f);

    Ask({.Text = "Too long!", .TextYes = "Fine", .DisabledNo = true});
    // The dialog is still open, so this question is dropped and the earlier texts stay.
    Ask({"Not while another is showing"});
    EXPECT_EQ(Find<Label>("SimpleConfirmDialog/Question").Text(), "Too long!");
    EXPECT_EQ(Find<Label>("SimpleConfirmDialog/Yes/Text").Text(), "Fine");
    EXPECT_FALSE(Find("SimpleConfirmDialog/No").IsActiveSelf());
    Tap("SimpleConfirmDialog/Close");
    EXPECT_EQ(Answers, "yes no ");
}

} // namespace
