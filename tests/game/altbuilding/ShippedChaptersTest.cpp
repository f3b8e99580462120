/*
 * Plays through the chapters as they are shipped and checks that their pictures, texts, rewards
 * and stories can be found. The expectations come from the tables themselves, so new chapters are
 * covered without a change here. The first test changes the player's progress and then restarts
 * the game to see that it was saved; the others only read tables and compare them with the server,
 * the texts and the sprites.
 */
#include "assets/game/UniversalAssetCache.h"
#include "data/Library.h"
#include "game/altbuilding/AltTranslators.h"
#include "game/altbuilding/services/AltRewardService.h"
#include "game/altbuilding/services/AltTaskService.h"
#include "game/altbuilding/story/StoryCharacterVisuals.h"
#include "game/altbuilding/story/StoryService.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"
#include "ui/localization/Localization.h"

namespace {

/// What the packer makes of the chapters is what the game asks for, whatever they hold.
class ShippedChaptersTest : public GameTest {
protected:
    void ExpectBundle(const std::optional<StringHash>& name) {
        EXPECT_TRUE(Get<UniversalAssetCache>().CanBeLoaded(*name)) << name->Value();
    }

    void ExpectArtAndTexts(const AltTaskConfig& task) {
        EXPECT_TRUE(Localization::Instance().Find(task.Name));
        ExpectBundle(task.Icon);
        // A cleaning task has no decoration to choose, so its name and icon are all there is to
        // check.
        if (task.Type == TaskType::Clean)
            return;
        for (const auto& option : Get<ChapterService>().GetSubtaskDecoration(task.Address)) {
            // One slot stands for the whole option here; the pictures of further slots are not
            // looked up.
            const auto& [data, picture, icon] = option.front();
            if (task.Address.LocationAddress.Location == 1)
                ExpectBundle(AltDecorTranslatorHq::Instance().Translate({picture, false, data.DecorationID}));
            // The shop icon and the option's name are needed only where the player chooses. A name
            // that still begins with "Decor_" is a key without a translation.
            if (task.DecorSetup.OffersChoice()) {
                ExpectBundle(AltShopIconTranslator::Instance().Translate({icon, false, data.DecorationID}));
                EXPECT_FALSE(ChapterService::GetDecorName(icon, data.DecorationID).starts_with("Decor_"));
            }
        }
    }
};

TEST_F(ShippedChaptersTest, EveryChapterCanBePlayedInOrderAndHasItsArt) {
    auto& chapters = Get<ChapterService>();
    auto& tasks = Get<AltTaskService>();
    ASSERT_EQ(chapters.GetCurrentChapter(), 1);
    for (const auto& chapter : chapters.GetAllChapterConfig()) {
        // The result is ignored, because for the first chapter it is merely that the player is
        // already there.
        chapters.ChangeChapter(chapter->ChapterId);
        EXPECT_FALSE(chapter->Name.ends_with("_Name")) << "not translated";
        ExpectBundle(chapter->Icon);
        ExpectBundle(chapter->PromoImage);
        for (const auto& task : tasks.GetChapterTaskConfigs(chapter->ChapterId)) {
            SCOPED_TRACE(task->Address.ToString());
            ExpectArtAndTexts(*task);
            // One token is added per task, so a task that costs more than the balance stops the
            // test. So does a task listed before the one it needs, since the tasks are completed
            // in the order of the list.
            Give(CurrencyType::BuildToken, 1);
            ASSERT_TRUE(tasks.TryCompleteTask(task->Address));
        }
        EXPECT_TRUE(chapters.TryFinishChapter(chapter->ChapterId));
        for (const auto& bonus : Get<AltRewardService>().GetChapterTaskRewards(chapter->ChapterId))
            for (const PlayerCurrency& reward : bonus.Rewards)
                EXPECT_FALSE(reward.IsEmpty()) << "a bonus of " << chapter->Name << " names no currency";
    }

    // Both numbers are taken before the restart, and the services are fetched anew after it
    // instead of going through the references above.
    const int last = chapters.GetMaxChapterId();
    const int done = tasks.GetNumChapterTasksFinished(last);
    Restart();
    EXPECT_EQ(Get<ChapterService>().GetCurrentChapter(), last);
    EXPECT_EQ(Get<AltTaskService>().GetNumChapterTasksFinished(last), done);
}

TEST_F(ShippedChaptersTest, TheServerKnowsHowMuchFameTheChaptersPay) {
    int64_t fame = 0;
    // Sums fame alone; rewards in other currencies count as 0.
    const auto add = [&](const std::vector<PlayerCurrency>& rewards) {
        for (const PlayerCurrency& reward : rewards)
            fame += reward.Type == CurrencyType::Fame ? reward.Count : 0;
    };
    for (const auto& chapter : Get<ChapterService>().GetAllChapterConfig()) {
        add(chapter->Reward);
        for (const auto& task : Get<AltTaskService>().GetChapterTaskConfigs(chapter->ChapterId))
            add(task->Reward);
        for (const auto& bonus : Get<AltRewardService>().GetChapterTaskRewards(chapter->ChapterId))
            add(bonus.Rewards);
    }
    // The server states the most fame that can be earned. The sum covers chapters, tasks and bonus
    // boxes, so a change to the fame in one of them has to be matched by the server's number.
    EXPECT_EQ(Device().Server().Handout("Service")["MostFame"], fame);
}

TEST_F(ShippedChaptersTest, EveryLineHasItsTextAndItsSpeakersTheirPictures) {
    auto dialogs = Get<Library>().GetAll<DialogEntry, DialogAddress>().ToList();
    // This dialog is reached by its name and not through the table, so it is added by hand.
    dialogs.push_back(Get<StoryService>().GetCustomDialog("Chapter1Start"));
    for (const auto& dialog : dialogs) {
        // Stops at a missing or empty dialog, since the loop below would pass over an empty one
        // without checking anything.
        ASSERT_TRUE(dialog && !dialog->StorySequence.empty());
        for (const StoryData::Sequence& step : dialog->StorySequence) {
            EXPECT_TRUE(Localization::Instance().Find(step.Story)) << step.Story;
            for (const StoryData::Character& person : step.Characters)
                EXPECT_TRUE(Get<StoryCharacterVisuals>().GetCharacterSprite(CharacterSpriteType::Main, person.Id,
                                                                            person.PoseId));
        }
    }
}

} // namespace
