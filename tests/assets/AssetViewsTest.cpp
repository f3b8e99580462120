/*
 * Checks what views show while their bundles are on the way, late, failed or replaced, and how
 * many references they and the sprite caches hold. Every made-up picture has a width of its own,
 * so the width of the shown sprite tells which bundle it came from. Tests hold back an answer
 * through the fixture's transport, change a view's state, and release the answer to see whether
 * the view still accepts it. The last tests use the shipped icons atlas.
 */
#include "assets/game/SpriteSheetResourceLoader.h"
#include "assets/holders/CataloguedAtlasImage.h"
#include "engine/assets/BundleDecoder.h"
#include "engine/assets/Sprites.h"
#include "engine/system/Resources.h"
#include "tests/assets/AssetFixture.h"
#include "ui/assetviews/KilnStoreView.h"
#include "ui/assetviews/UniversalViews.h"

#include <thread>

class AssetViews : public AssetFixture {
protected:
    static ObjectStorageAddress Theme(int theme) {
        return ObjectStorageAddress::TournamentMain(TournamentThemeType{theme});
    }

    /// Each theme's picture is as wide as its number. Only the first has been downloaded.
    void StartWithThemes() {
        for (const int theme : {1, 2, 3})
            Publish(Theme(theme), theme);
        // Themes 2 and 3 stay unanswered until a test takes them out of Held, which leaves theme 1
        // as the one picture that can stand in.
        Host->Held = {Theme(2).GetPath(), Theme(3).GetPath()};
        StartWithContent();
        Get<KilnObjectLoader>().TryFetch(Theme(1));
        Frames(10);
    }
    KilnStoreView& BuildStoreView() {
        return Build(R"(<Image id="Art" view="KilnStoreView" links="Art"/>)").RequireComponent<KilnStoreView>();
    }
    /// The width of the view's picture after a few frames; 0 for none.
    float Shown(const Component& view) {
        // The frames let a released answer arrive and reach the view before its sprite is read.
        Frames(10);
        const SpritePtr sprite = view.Object().RequireComponent<Image>().GetSprite();
        return sprite ? sprite->Size.X : 0;
    }
};

TEST_F(AssetViews, AStandInIsShownUntilThePrimaryComesAndNeverAfter) {
    StartWithThemes();
    KilnStoreView& view = BuildStoreView();
    // Theme 2 is still held back, so the view shows theme 1 with width 1 for now.
    view.SetState({Theme(2)});
    EXPECT_EQ(Shown(view), 1);
    Host->Held.erase(Theme(2).GetPath());
    EXPECT_EQ(Shown(view), 2);

    KilnStoreView& other = BuildStoreView();
    other.SetState({Theme(3)});
    EXPECT_EQ(Shown(other), 1);
    EXPECT_EQ(Shown(view), 2);
}

TEST_F(AssetViews, TheStoreViewIgnoresALateAnswerForAnOldAddress) {
    StartWithThemes();
    KilnStoreView& view = BuildStoreView();
    // The request for theme 2 is still open when the state moves on to theme 3.
    view.SetState({Theme(2)});
    view.SetState({Theme(3)});
    Host->Held.erase(Theme(3).GetPath());
    EXPECT_EQ(Shown(view), 3);
    // Now theme 2 answers as well, after its view has gone on. Width 2 here would mean that the
    // old request overwrote the new picture.
    Host->Held.clear();
    EXPECT_EQ(Shown(view), 3);
}

TEST_F(AssetViews, AFailedPrimaryFallsBack) {
    Publish(Theme(1), 1);
    Publish(Theme(2), 2);
    // An empty file is answered with 404, so the primary fails instead of staying open. Theme 1
    // has not been downloaded beforehand in this test.
    Host->Files[Theme(2).GetPath()].clear();
    StartWithContent();
    KilnStoreView& view = BuildStoreView();
    view.SetState({Theme(2)});
    Frames(10);
    EXPECT_EQ(Shown(view), 1);
}

TEST_F(AssetViews, AUniversalViewHoldsOnlyTheBundleThatItShows) {
    Publish("slow", 1);
    Publish("quick", 2);
    Host->Held = {"slow"};
    StartWithContent();
    auto& view = Build(R"(<Image view="UniversalSpriteRendererView"/>)").RequireComponent<UniversalImageView>();
    // Setting "quick" twice must not take a second reference, which the count of 1 below confirms.
    for (const char* name : {"slow", "quick", "quick"})
        view.SetState({name});
    EXPECT_EQ(Shown(view), 2);
    // The bundle that the view no longer wants arrives now and must neither be shown nor held.
    Host->Held.clear();
    EXPECT_EQ(Shown(view), 2);
    EXPECT_EQ(References(Cache(), "slow"), 0);
    EXPECT_EQ(References(Cache(), "quick"), 1);

    // Destroying the view has to give its reference back; the count is read after a frame has
    // passed.
    view.Object().Destroy();
    Frames();
    EXPECT_EQ(References(Cache(), "quick"), 0);

    // The link pairs the asset "Art" of the bundle with the element "Wall".
    auto& linked = Build(R"(<Image id="Wall" view="UniversalBundleView" links="Art:Wall"/>)")
                       .RequireComponent<UniversalBundleView>();
    linked.SetState("quick");
    EXPECT_EQ(Shown(linked), 2);
    // A bundle that does not exist empties the picture; the one shown before must not remain.
    linked.SetState("unknown");
    EXPECT_EQ(Shown(linked), 0);
}

TEST_F(AssetViews, AtlasSpritesAreSharedAndAMissingAtlasAnswersNothing) {
    Start();
    // The result is read without running a frame, so these loads have to be finished when the call
    // returns.
    const auto load = [](AssetReferenceAddress address) {
        return CataloguedSpriteAtlasRefHolder::LoadSprite(address).Result();
    };
    // Asked before anything has loaded the atlas, this gives nothing, although the same address
    // loads in the next line.
    EXPECT_FALSE(CataloguedSpriteAtlasRefHolder::GetSpriteFromAtlas({"icons", "gem"}));
    // Compares pointers: the atlas hands out the sprite that the game already has and not a copy.
    EXPECT_EQ(load({"icons", "gem"}), Get<Sprites>().Get("gem"));
    EXPECT_FALSE(load({"icons", "nothing"}));
    EXPECT_FALSE(load({"nowhere", "gem"}));
    EXPECT_GT(Shown(Build(R"(<CataloguedAtlasImage address="icons/gem"/>)").RequireComponent<Image>()), 0);
}

TEST_F(AssetViews, AnAtlasThatLoadsInTheBackgroundOutlivesItsFirstAsker) {
    Start();
    // The replacements must be bound before the holder is created, so that it is built with the
    // background decoder and with sprites that have not been loaded yet.
    Services().BindInstance(std::make_shared<BundleDecoder>(BundleDecoder::Mode::Background));
    Services().BindInstance(std::make_shared<Sprites>(Get<Resources>()));
    const auto holder = Services().Create<CataloguedSpriteAtlasRefHolder>();

    const Async<SpritePtr> first = holder->LoadSprite({"icons", "gem"});
    const Async<SpritePtr> second = holder->LoadSprite({"icons", "coin"});
    // The first request started the load of the atlas. Cancelling it must not take the load away
    // from the second, which asks the same atlas for another sprite.
    first.Cancel();
    ASSERT_TRUE(RunUntil(
        [&] {
            // Decoding runs on another thread and needs real time, which simulated frames alone do
            // not provide.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return second.IsDone();
        },
        30));
    EXPECT_EQ(second.Result(), Get<Sprites>().Get("coin"));
}

TEST_F(AssetViews, ASheetFailsOnlyTheNamesThatItLacksAndCountsEveryValueThatItHandsOut) {
    Start();
    auto& sheets = Get<SpriteSheetResourceLoader>();
    EXPECT_FALSE(sheets.GetOrLoadSync(SpriteSheetAddress::Empty()));
    // The sheet itself loads; just this name fails, and "gem" from the same sheet works in the
    // next line.
    EXPECT_FALSE(sheets.GetOrLoadSync({"icons", "nothing"}));
    EXPECT_EQ(sheets.GetOrLoadSync({"icons", "gem"}).value().Sprite->Name, "gem");

    Recorder<SpriteSheetSprite, SpriteSheetAddress> listener;
    sheets.RequestAsync({"icons", "gem"}, QueuePriority::Low, &listener);
    // The sheet is already loaded, so the listener is answered within the call, without a frame in
    // between.
    EXPECT_EQ(listener.Results, std::vector{true});
    // One reference from the synchronous load and one from the listener. The key joins sheet and
    // sprite with a hash sign.
    EXPECT_EQ(References(sheets, "icons#gem"), 2);

    IBaseCache<SpriteSheetSprite, SpriteSheetAddress>& cache = sheets;
    // Asking through the base interface hands out a value too, and so adds the third reference.
    // The failed question after it adds none.
    EXPECT_TRUE(cache.IsLoadedAndSuccess({"icons", "gem"}));
    EXPECT_FALSE(cache.IsLoadedAndSuccess({"icons", "nothing"}));
    EXPECT_EQ(References(sheets, "icons#gem"), 3);
}
