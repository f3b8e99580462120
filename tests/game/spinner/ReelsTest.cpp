/*
 * Tests the slot machine's reels from their contents to their movement. ReelContentService chooses
 * a strip of symbols for a spinner or a running event, UIReelItemLoader names the picture and
 * sheet of each, ReelColumn lays the strip out in cells, and ReelColumnAnimation turns it until
 * the dealt symbol is on the pay line. ReelSpinView drives three such columns, and
 * SpinnerVisualHolder puts the case around them. Events are changed by Send followed by Away
 * before anything is read, and pictures and sounds arrive some frames after they are asked for, so
 * the tests wait for them.
 */
#include "data/GameStats.h"
#include "data/configs/ConfigManifestService.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Image.h"
#include "game/spinner/reels/ReelColumn.h"
#include "game/spinner/reels/ReelColumnAnimation.h"
#include "game/spinner/reels/ReelColumnItem.h"
#include "game/spinner/reels/ReelContentService.h"
#include "game/spinner/reels/ReelSpinView.h"
#include "game/spinner/reels/SpinnerVisuals.h"
#include "game/spinner/reels/UIReelItemLoader.h"
#include "tests/events/EventFixture.h"

namespace {

using enum SpinResultType;

// Keeps only the result types, in strip order, so that a strip can be compared without naming its
// pictures.
std::vector<SpinResultType> Symbols(const std::vector<ReelInfo>& strip) {
    std::vector<SpinResultType> symbols;
    for (const ReelInfo& cell : strip)
        symbols.push_back(cell.ResultType);
    return symbols;
}

TEST(ReelContentTest, SymbolsHaveTheirPicturesAndSomeHaveNone) {
    ReelInfo info;
    EXPECT_TRUE(ReelContentService::ConvertTypeToInfo(DoubleRaid, std::nullopt, info));
    EXPECT_EQ(info, (ReelInfo{DoubleRaid, ReelItemType::DoubleRaid}));
    std::string sprite;
    ASSERT_TRUE(UIReelItemLoader::GetSpriteName({ReelItemType::DoubleRaid}, sprite));
    EXPECT_EQ(sprite, "Raid") << "the double raid shows the raid";

    // `info` still holds the double raid from above, so finding it empty proves that a failed call
    // clears it.
    EXPECT_FALSE(ReelContentService::ConvertTypeToInfo(Festival, std::nullopt, info));
    EXPECT_EQ(info, ReelInfo{}) << "a failure leaves the all-zero value";
    // A festival symbol needs an event that is a festival: none at all and PiggyBank both fail,
    // while NewbieFestival gives the music picture.
    EXPECT_FALSE(ReelContentService::ConvertTypeToInfo(Festival, TlEventType::PiggyBank, info));
    EXPECT_TRUE(ReelContentService::ConvertTypeToInfo(Festival, TlEventType::NewbieFestival, info));
    EXPECT_EQ(info.ReelType, ReelItemType::Music);
    EXPECT_FALSE(ReelContentService::ConvertTypeToInfo(Tokens, std::nullopt, info));
    EXPECT_FALSE(ReelContentService::ConvertTypeToInfo(BonusIcon, std::nullopt, info));

    // The last field tells the moving picture from the sharp one. It has to count in the hash and
    // in equality, or a hashed container could mix up the two.
    EXPECT_NE(std::hash<ReelItem>()(ReelItem{ReelItemType::Coin, SpinnerType::Regular, false}),
              std::hash<ReelItem>()(ReelItem{ReelItemType::Coin, SpinnerType::Regular, true}));
    EXPECT_NE((ReelItem{ReelItemType::Coin}), (ReelItem{ReelItemType::Coin, SpinnerType::Regular, true}));
}

class ReelsTest : public EventFixture {
protected:
    ReelsTest() : EventFixture(true) {}

    ReelContentService& Content() { return Get<ReelContentService>(); }

    // The scene holds one Cell, and the column makes as many as its strip has symbols, 8 for the
    // regular one. The element size is the height of a cell, from which the distances in the tests
    // follow.
    ReelColumn& Column(float elementSize = 200) {
        return Build(Format(R"(<Object with="ReelColumn ReelColumnAnimation" element-size="{}">
                                           <Object id="Content"><Object id="Cell" with="ReelColumnItem"><Image/></Object></Object>
                                         </Object>)",
                            elementSize))
            .RequireComponent<ReelColumn>();
    }

    // Names of the clips in the order they started. Tests clear it to count from a chosen moment.
    std::vector<std::string> Heard;

    // Hears only what starts after the call, so it goes before the action under test.
    void ListenToSounds() {
        Get<AudioMixer>().Started.Add(this, [this](const AudioClip& clip, float) { Heard.push_back(clip.Name()); });
    }
    // Compares the end of the name, so whatever stands before it in the clip's name does not
    // matter.
    int Count(std::string_view sound) const {
        return static_cast<int>(
            std::ranges::count_if(Heard, [&](const std::string& name) { return name.ends_with(sound); }));
    }
};

TEST_F(ReelsTest, EachSpinnerAndEventHasItsStrip) {
    StartWith({});
    std::vector<ReelInfo> strip;
    EXPECT_EQ(Content().GetReelContent(std::monostate{}, strip), ActiveSpinType::Regular);
    EXPECT_EQ(Symbols(strip),
              (std::vector{SmallCoins, LargeCoins, Raid, Attack, Shields, Energy, DoubleAttack, DoubleRaid}));
    // The same vector is passed again and holds exactly the pyramid's six symbols afterwards, so a
    // call replaces the strip and does not add to it.
    EXPECT_EQ(Content().GetReelContent(SpinnerType::Pyramid, strip), ActiveSpinType::Pyramid);
    EXPECT_EQ(Symbols(strip), (std::vector{Diamond, Heart, Spade, Cleo, Mummy, BonusWheel}));
    // Indices count from 0 in strip order, so Mummy, the fifth, is 4. A symbol that the strip
    // lacks gives -1.
    EXPECT_EQ(Content().GetTypeIndex(ActiveSpinType::Pyramid, Mummy), 4);
    EXPECT_EQ(Content().GetTypeIndex(ActiveSpinType::Regular, Chest), -1);
    EXPECT_EQ(Content().GetReelContent(TlEventType::SunnyDays, strip), ActiveSpinType::Regular) << "no event runs";

    // A running festival adds its symbol; a chest mania its chest, whose tier stays the picture's after it ends.
    Send({Running(6, 600)});
    Away(301);
    EXPECT_EQ(Content().GetReelContent(TlEventType::SunnyDays, strip), ActiveSpinType::Festival);
    // The event's symbol goes to the end of the strip, so the indices of the regular symbols stay
    // as they were.
    EXPECT_EQ(strip.back(), (ReelInfo{Festival, ReelItemType::Sunny}));
    Send({Running(20, 2000, 7, R"({"ChestType": 2})")});
    Away(301);
    ASSERT_EQ(Service().CheckIfAnyEventOverridesSpinnerReels(), TlEventType::ChestMania);
    EXPECT_EQ(Content().GetReelContent(TlEventType::ChestMania, strip), ActiveSpinType::ChestEvent);
    EXPECT_EQ(strip.back(), (ReelInfo{Chest, ReelItemType::EpicChest}));
    Send({});
    Away(301);
    std::string sprite;
    UIReelItemLoader::GetSpriteName({ReelItemType::EpicChest}, sprite);
    EXPECT_EQ(sprite, "ChestSilver");
    // The chest's picture name is held statically and outlives the event, as the check above
    // shows. It is set by hand here so that the silver chest does not stay for whatever runs next
    // in this process.
    UIReelItemLoader::UpdateAssetNames(ReelItemType::EpicChest, "BRONZE");
}

TEST_F(ReelsTest, PicturesComeFromTheirSheetAndTheCardDealersGroupHasOne) {
    Start();
    auto& loader = Get<UIReelItemLoader>();
    EXPECT_EQ(loader.SheetOf({ReelItemType::Coin, SpinnerType::Regular, true}), "SlotIcons_Motion");
    EXPECT_EQ(loader.SheetOf({ReelItemType::Diamond, SpinnerType::Pyramid, false}), "PyramidIcons");
    // The group is looked up at each call: the same loader gives another sheet for the same item,
    // and the group wins over the motion sheet.
    Get<Library>().Get<GameStats>()->TestGroups = {"card_dealer"};
    EXPECT_EQ(loader.SheetOf({ReelItemType::Coin, SpinnerType::Regular, true}), "CardIcons");
    // Cleared before the column is built, so that its cells load from the usual sheets.
    Get<Library>().Get<GameStats>()->TestGroups.clear();

    // Every symbol of every strip has its picture in the bundle.
    ReelColumn& column = Column();
    // Pictures load over some frames, so each cell gets up to 2 s for its sprite to appear.
    for (const Ref<ReelColumnItem>& cell : column.Cells())
        EXPECT_TRUE(RunUntil([&] { return cell->Object().GetComponentInChildren<Image>()->GetSprite() != nullptr; }, 2))
            << ToString(cell->Info.ReelType);
    column.ChangeToBlur(true);
    EXPECT_TRUE(RunUntil(
        [&] {
            const auto* picture = column.Cells().front()->Object().GetComponentInChildren<Image>();
            return picture->GetSprite() && picture->Object().Size().Y == 200;
        },
        2))
        << "blurred, and taller";
}

TEST_F(ReelsTest, AReelLandsTheDealtSymbolOnThePayLine) {
    Start();
    // Serves only to give the tween a height that is not whole; the landings below use the other
    // column.
    ReelColumn& odd = Column(100.5f);
    ReelColumn& column = Column();
    auto& animation = column.Object().RequireComponent<ReelColumnAnimation>();
    ASSERT_EQ(column.Count(), 8);

    // Two sections at 0.8 of their time: 2 turns and 1 more, with 3 cells to the dealt symbol, in 1.2 s.
    const ReelAnimationSpin turn{.DelaySpin = 0,
                                 .Datas = {{.Time = 1, .Cycles = 2, .Animation = "ReelLinear"},
                                           {.Time = 0.5f, .Cycles = 1, .Animation = "ReelLinear"}}};
    ReelSpinTween tween;
    tween.RefreshDealerData(Get<Library>().Get<ReelAnimationContainer>().get());
    // 2 + 1 turns of 8 cells and 3 cells more make 27 cells, and 27 * 100 = 2700. The time is (1 +
    // 0.5) * 0.8 = 1.2 s.
    tween.SetUpTween(turn, 3, odd, 0.8f);
    EXPECT_FLOAT_EQ(tween.EndValue, 2700) << "a height of 100.5 counts as 100";
    float distance = 0;
    // The first section ends at 1 * 0.8 = 0.8 s, after 2 turns of 8 cells: 16 * 100 = 1600. The 3
    // cells to the symbol are thus left to the last section. GetValue returns true only once the
    // whole turn is over.
    EXPECT_FALSE(tween.GetValue(0.8f - 0.0001f, distance));
    EXPECT_NEAR(distance, 1600, 1);
    EXPECT_TRUE(tween.GetValue(1.2f, distance));
    EXPECT_FLOAT_EQ(distance, 2700);

    // The cell k places above the pay line comes down onto it: k is 5 from 2 to 5, 0 from 2 to 2 and 2 from 2 to 0.
    const auto landOn = [&](int index, const ReelAnimationSpin& spin, float speedUp) {
        // The animation is told a symbol and not an index, and finds the cell itself. With an
        // empty spin there are no sections, yet the reel must still land.
        animation.SetAndPlay(column.Strip()[index].ResultType, spin, speedUp);
        EXPECT_TRUE(RunUntil([&] { return !animation.IsPlaying(); }, 5));
        EXPECT_EQ(column.CurrentElement, index);
    };
    landOn(2, {}, 1);
    // k is 2 - index, counted round the 8 cells: 2 - 5 = -3, and -3 + 8 = 5. Each pass first goes
    // back to 2 so that the start is the same.
    for (const int index : {5, 2, 0}) {
        landOn(2, {}, 1);
        landOn(index, {}, 1);
    }

    // Fast, every cell blurs; at rest, none.
    animation.SetAndPlay(column.Strip()[6].ResultType, turn, 0.4f);
    // At 0.4 of its time the first section lasts 0.4 s, so 0.3 s falls inside it, while the reel
    // is still fast.
    Seconds(0.3f);
    // Only the size of the speed matters here; its sign is the direction.
    EXPECT_GT(std::abs(animation.SPEEDVALUE), 50);
    EXPECT_TRUE(std::ranges::all_of(column.Cells(), [](const auto& cell) { return cell->IsBlurry(); }));
    ASSERT_TRUE(RunUntil([&] { return !animation.IsPlaying(); }, 2));
    EXPECT_TRUE(std::ranges::none_of(column.Cells(), [](const auto& cell) { return cell->IsBlurry(); }));
    EXPECT_EQ(column.CurrentElement, 6);
}

TEST_F(ReelsTest, TheViewStartsTheReelsAndReportsWhenAllHaveStopped) {
    Start();
    ListenToSounds();
    auto& view = Build(R"(<Reels id="Reels"/>)").RequireComponent<ReelSpinView>();
    SpinData spin{.Reels = {Attack, Shields, Energy}, .AnimationType = 9};
    view.SetState({ReelSpinState::Ready, spin, false, 1});
    Frames();
    const auto reels = view.Object().GetComponentsInChildren<ReelColumnAnimation>();
    ASSERT_EQ(reels.size(), 3u);
    // An animation type without an entry waits 0.3 s a reel and has no sections.
    Seconds(0.2f);
    // Reel i waits i * 0.3 s, and waiting counts as playing. At 0.2 s the first has landed and the
    // second still waits for 0.3 s; at 0.7 s the third, due at 0.6 s, has landed too.
    EXPECT_FALSE(reels[0]->IsPlaying());
    EXPECT_TRUE(reels[1]->IsPlaying());
    Seconds(0.5f);
    EXPECT_FALSE(reels[2]->IsPlaying());
    // One stop sound for each reel.
    EXPECT_EQ(Count("SlotStops"), 3);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(reels[i]->Reel().Strip()[reels[i]->Reel().CurrentElement].ResultType, spin.Reels[i]);

    // The same state again turns nothing.
    view.SetState({ReelSpinState::Ready, spin, false, 1});
    Frames();
    EXPECT_FALSE(reels[0]->IsPlaying());

    // With the old sound the reels whirr instead of ticking.
    Get<ReelSoundSwitch>().SoundOld = true;
    // Drops the sounds of the first spin, so the counts below cover only the two states set after
    // it.
    Heard.clear();
    view.SetState({ReelSpinState::Ready, SpinData{.Reels = {Raid, Raid, Raid}}, false, 1});
    Seconds(1.5f);
    view.SetState({ReelSpinState::Spinning, SpinData{.Reels = {Raid, Raid, Raid}}, false, 1});
    Seconds(3);
    EXPECT_EQ(Count("SlotTik"), 0);
    // One whirr for the whole machine, not one for each of its three reels.
    EXPECT_EQ(Count("SlotSpin"), 1);
}

TEST_F(ReelsTest, ColumnsTickAsCellsPassButAtMostEvery75Milliseconds) {
    Start();
    ListenToSounds();
    ReelColumn& column = Column();
    // One move per frame, so that time passes between the moves and the pause between ticks can
    // run.
    const auto moveEachFrame = [&](float step, int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames();
            column.Moving(step);
        }
    };
    // A sound starts in the frame after it is asked for.
    const auto ticks = [&] {
        Frames();
        return Count("SlotTik");
    };
    // The frame comes first: it lets a sound already asked for start, so that it is thrown away
    // here and not counted later.
    const auto forget = [&] {
        Frames();
        Heard.clear();
    };
    // Off the grid, so that no cell rests exactly on the pay line.
    column.Moving(-50);
    // Moves of zero let time pass without a cell passing the pay line.
    moveEachFrame(0, 6);
    forget();
    // Slowly: a cell passes every 29 moves, and the passings tick.
    moveEachFrame(-7, 120);
    // 120 moves of 7 make 840, a little over four cells of 200, so at least four ticks are due. At
    // this speed the pause between ticks holds none of them back.
    EXPECT_GE(ticks(), 4);
    // Fast: a cell every second move, thirty in all, but a tick only after 75 ms of moves.
    forget();
    moveEachFrame(-100, 60);
    // Thirty passings would give thirty ticks; the pause brings them down to about one in five
    // moves, 60 / 5 = 12. The tolerance of 1 covers where the first tick falls.
    EXPECT_NEAR(ticks(), 12, 1);

    // The old sound plays no ticks.
    Get<ReelSoundSwitch>().SoundOld = true;
    forget();
    // Fifteen cells pass at the speed that ticked above, so the silence comes from the switch.
    moveEachFrame(-100, 30);
    EXPECT_EQ(ticks(), 0);
    Get<ReelSoundSwitch>().SoundOld = false;
}

TEST_F(ReelsTest, AReturningFestivalBuildsItsStripAgain) {
    StartWith({});
    // Built while no event runs, so it starts with the regular 8 cells and has to be changed by
    // SetCorrectReels after each event.
    ReelColumn& column = Column();
    Send({Running(6, 600)});
    Away(301);
    column.SetCorrectReels();
    // The regular 8 symbols and the festival's own.
    EXPECT_EQ(column.Count(), 9);
    Send({});
    Away(301);
    column.SetCorrectReels();
    EXPECT_EQ(column.Count(), 8);
    // 601 in place of 600 sets this run apart from the one that has ended.
    Send({Running(6, 601)});
    Away(301);
    column.SetCorrectReels();
    EXPECT_EQ(column.Count(), 9) << "the event was forgotten when it ended";
    // An odd strip is laid out half a cell off, so that a cell still comes to rest on the pay line.
    EXPECT_TRUE(std::ranges::any_of(column.Cells(), [](const Ref<ReelColumnItem>& cell) {
        // The pay line is at a Y of 0, and less than one unit away counts as on it.
        return std::abs(cell->Object().AnchoredPosition().Y) < 1;
    }));
}

TEST_F(ReelsTest, TheCaseFollowsTheVisualLevelForItsGroupOnly) {
    Start();
    auto& holder =
        Show("Blueprints/Windows/Spinner/ReelsPreview").Find("Machine")->RequireComponent<SpinnerVisualHolder>();
    holder.SetState(SpinnerVisualHolderViewData(1));
    Frames();
    // An assertion that stops the test, since the pointer is used just below.
    ASSERT_TRUE(holder.Spawned());
    const SceneObject* first = holder.Spawned();
    EXPECT_EQ(first->GetComponentInChildren<Image>()->GetSprite()->Name, "case_0") << "outside the group, level 0";
    // The spawned case must offer the button's anchor with the button inside it.
    EXPECT_TRUE(holder.Object().FindDeep("NormalSpinAnchor/ButtonNormalSpin"));

    holder.SetState(SpinnerVisualHolderViewData(1));
    Frames();
    // Compares the object itself and not its looks: a case spawned anew would look the same but be
    // another object.
    EXPECT_EQ(holder.Spawned(), first) << "the same state renders nothing";

    Get<Library>().Get<GameStats>()->TestGroups = {"spinner_visuals"};
    // The state has to differ from the last one: setting 1 again would render nothing, and the new
    // group would go unseen.
    holder.SetState(SpinnerVisualHolderViewData(3));
    Frames();
    // A level without a case of its own falls back on case_0, even inside the group.
    EXPECT_EQ(holder.Spawned()->GetComponentInChildren<Image>()->GetSprite()->Name, "case_0") << "3 has no case";
    // Level 1 gave case_0 above; now that the player is in the group, the same level brings its
    // own case.
    holder.SetState(SpinnerVisualHolderViewData(1));
    Frames();
    EXPECT_EQ(holder.Spawned()->GetComponentInChildren<Image>()->GetSprite()->Name, "case_1");
    Get<Library>().Get<GameStats>()->TestGroups.clear();
}

} // namespace
