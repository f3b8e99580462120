/*
 * Checks which bundles the game's holders keep open, which they merely download, and when they let
 * go. Names and addresses are published through the fixture, a holder is asked to load or preload
 * them, and the outcome is read from the caches. Time is moved on with Skip, since unused bundles
 * go in a timed pass and not at the moment of release. The plain tests need no game and check how
 * addresses turn into bundle names and back.
 */
#include "assets/game/AnonymousResourceLoader.h"
#include "assets/holders/AssetBundlePreloadService.h"
#include "assets/holders/KilnObjectStorageReferenceHolder.h"
#include "competition/tournament/TournamentData.h"
#include "data/profile/Upgrades.h"
#include "engine/json/JsonMapper.h"
#include "events/core/EventData.h"
#include "game/altbuilding/AltTranslators.h"
#include "game/altbuilding/assets/UniversalRefHolder.h"
#include "tests/assets/AssetFixture.h"

using AssetHolders = AssetFixture;

TEST_F(AssetHolders, CustomizationsStayUntilTheirOwnModelGoes) {
    // One model with its own hat, a hat of another model, a hat whose number is written with a
    // leading zero, and a model name with a surplus ending.
    const UniversalRefHolder::Uris all = {"alt_model_93_2", "alt_mat_93_2_hat_1", "alt_mat_93_1_hat_1",
                                          "alt_mat_093_2_hat_1", "alt_model_93_1_old"};
    // A customization goes with the model whose name it carries exactly. "093_2" is not "93_2", so
    // that hat stays, as does the one of model 93_1.
    const auto stays = [](const StringHash& name) {
        return name == "alt_mat_93_1_hat_1" || name == "alt_mat_093_2_hat_1";
    };
    for (const StringHash& name : all)
        Publish(name.Value());
    StartWithContent();
    auto& holder = Get<UniversalRefHolder>();
    // The model is preloaded apart from the others, and the load below then asks for all five
    // names.
    holder.PreloadLoadUris({"alt_model_93_2"});
    const Async<> load = holder.LoadUris(all);
    ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
    // Time for the timed pass to run. The hat outlives it although the load that brought it is
    // finished.
    Skip(6);
    EXPECT_TRUE(Cache().IsLoaded("alt_mat_93_2_hat_1"));

    holder.UnloadUris({"alt_model_93_2"});
    Skip(6);
    // The surplus model name is expected to be gone as well, although the call above did not name
    // it.
    for (const StringHash& name : all)
        EXPECT_EQ(Cache().IsLoaded(name), stays(name)) << name.Value();
}

TEST_F(AssetHolders, AChapterIsDownloadedAnimationFirstAndNotHeld) {
    Publish("alt_anim_93_2_home");
    Publish("alt_location_93_1");
    // While the animation is unanswered, the location must not even be requested.
    Host->Held = {"alt_anim_93_2_home"};
    StartWithContent();
    Get<UniversalRefHolder>().PreloadChapter(93);
    Frames(10);
    EXPECT_EQ(Host->Asked, Names{"alt_anim_93_2_home"});

    Host->Held.clear();
    Frames(10);
    Skip(6);
    // The file is on the device but no loader exists for it, so the chapter costs storage and no
    // open bundle.
    EXPECT_TRUE(Cache().IsFetched("alt_location_93_1"));
    EXPECT_FALSE(Cache().IsLoaderCreated("alt_location_93_1"));
}

TEST_F(AssetHolders, ATargetThatDoesNotLoadIsReportedAndReplaced) {
    Publish("alt_location_93_1");
    // Never taken out again, so this load can end by running out of time and in no other way.
    Host->Held = {"alt_location_93_1"};
    StartWithContent();
    auto& targets = Get<VictimTargets>();
    targets.Attack = std::make_shared<TargetLoadState>(TargetLoadState{.ResourceUris = {"alt_location_93_1"}});
    Get<UniversalRefHolder>().PreloadLoadUris(targets.Attack->ResourceUris);

    const Async<> load = Get<AssetBundlePreloadService>().LoadAttackAssets();
    // The wait ends between 4.9 and 5.4 seconds after it began.
    Seconds(4.9f);
    EXPECT_TRUE(load.IsRunning());
    Seconds(0.5f);
    // Running out of time does not fail the load, so whoever awaits it goes on; the event records
    // the bundle that did not come.
    EXPECT_TRUE(load.Succeeded());
    EXPECT_EQ(Events("attack-asset-failure"), std::vector{Json("alt_location_93_1")});
    // Zero, not -1: the entry still exists, but the hold taken by the preload has been given up
    // too.
    EXPECT_EQ(References(Cache(), "alt_location_93_1"), 0);
}

TEST_F(AssetHolders, ThemesAreDownloadedFromTheSecondVillageOnAndLoadByHashOnceSeen) {
    const auto address = ObjectStorageAddress::TournamentMain(TournamentThemeType{7});
    Publish(address, 1);
    StartWithContent();
    auto& anonymous = Get<AnonymousResourceLoader>();
    // Nothing has been downloaded yet, so there is nothing to load for the address.
    EXPECT_FALSE(anonymous.Load(address));

    // The same refresh runs at both levels. At level 1 it leaves the theme alone, at level 2 it
    // fetches it.
    for (const int level : {1, 2}) {
        Get<Library>().Get<Upgrades>()->VillageLevel = level;
        Get<AssetBundlePreloadService>().Refresh();
        Frames(20);
        EXPECT_EQ(Get<KilnObjectLoader>().IsFetched(address), level == 2);
    }
    EXPECT_TRUE(anonymous.Load(address));
    // The loader holds one reference itself, under the string that it now knows for the address.
    EXPECT_EQ(References(Get<KilnObjectLoader>(), anonymous.GetToString(address).value()), 1);
}

TEST(AssetNames, AddressesNameTheirBundles) {
    using enum ObjectStorageType;
    // The path is the number of the type followed by the fields in order.
    EXPECT_EQ((ObjectStorageAddress{BuildingEventBuilding, 3, 12, 2, 1, 5}.GetPath()), "uos_8_3_12_2_1_5");
    // An event uses the first two fields and ignores the rest, so addresses that differ only in
    // the 9s share one bundle.
    EXPECT_EQ((ObjectStorageAddress{Event, 7, 0, 9, 9, 9}.GetPath()), "uos_2_7_0");
    // The number is read from the end of the theme's name. No number, a letter in its place or an
    // empty name all give 1.
    for (const auto& [theme, number] :
         {std::pair("SpecialOfferBG12", 12), {"SpecialOfferBG", 1}, {"SpecialOfferBGx", 1}, {"", 1}})
        EXPECT_EQ(ObjectStorageAddress::SpecialOffer(theme, 3).Target, number) << theme;
}

TEST(AssetNames, TranslatorsReadTheirOwnNamesBack) {
    // Translates the key to its name, the name back to the key, and checks that a foreign name
    // gives no key.
    const auto expectBothWays = [](auto& translator, const auto& key, const char* name) {
        EXPECT_EQ(translator.Translate(key).value().Value(), name);
        EXPECT_TRUE(translator.ReverseTranslate(name) == key) << name;
        EXPECT_FALSE(translator.ReverseTranslate("nonsense"));
    };
    expectBothWays(LocationAssetTranslator::Instance(), LocationAddress{3, 1}, "alt_location_3_1");
    expectBothWays(AltModelTranslator::Instance(), LocationAddress{3, 2}, "alt_model_3_2");
    expectBothWays(AltModelAnimationTranslator::Instance(),
                   ModelAnimations{{12, 2}, ModelAnimations::AnimationType::Raid}, "alt_anim_12_2_raid");
    expectBothWays(AltModelCustomizationTranslator::Instance(), ModelCustomizationSlot{{2, 1}, "Hair", 4},
                   "alt_mat_2_1_Hair_4");
    // The decoration's own name contains an underscore, so reading it back cannot simply split at
    // the first one: "old_sofa" has to survive beside the 2 and the broken mark.
    expectBothWays(AltDecorTranslatorHq::Instance(), AltDecorationAddress{"old_sofa", true, 2},
                   "alt_dec_old_sofa_2_broken");
    expectBothWays(AltShopIconTranslator::Instance(), AltDecorationAddress{"sofa", false, 2}, "sofa_2");
}

TEST_F(AssetHolders, TheArtOfTournamentsAndEventsIsCollectedAndCanBeLoadedByHash) {
    StartWithContent();
    auto& library = Get<Library>();
    // The shipped rows are removed so that the exact number of keys can be checked.
    library.Clear<TournamentInfo>();
    library.Clear<EventData>();
    // Crown is listed twice to show that equal themes give one key.
    for (const auto theme : {TournamentThemeType::Crown, TournamentThemeType::Crown, TournamentThemeType::Coin})
        library.Add(std::make_shared<TournamentInfo>(TournamentInfo{.Theme = theme}));
    // Doubled braces are the format's way to write one, so the first text reads {"Type": 24},
    // which is MusicNights in the list below.
    for (const int type : {24, 17})
        library.Add(std::make_shared<EventData>(FromJson<EventData>(Json::Parse(Format(R"({{"Type": {}}})", type)))));

    const auto keys = Get<KilnObjectStorageReferenceHolder>().GetUos();
    using enum TlEventType;
    const std::vector<ObjectStorageAddress> expected = {
        ObjectStorageAddress::TournamentMain(TournamentThemeType::Crown),
        ObjectStorageAddress::TournamentMain(TournamentThemeType::Coin),
        ObjectStorageAddress::EventTitle(MusicNights),
        ObjectStorageAddress::EventMain(MusicNights),
        ObjectStorageAddress::EventTitle(TlEventType{17}),
        ObjectStorageAddress::EventMain(TlEventType{17}),
    };
    // Two different themes give one key each and two events give a title and a main picture each:
    // 2 + 4 = 6.
    EXPECT_EQ(keys.size(), expected.size());
    for (const ObjectStorageAddress& address : expected) {
        EXPECT_TRUE(keys.contains(address)) << address.ToString();
        // Collecting the keys also makes their strings known to the anonymous loader, before any
        // of the bundles is loaded.
        EXPECT_TRUE(Get<AnonymousResourceLoader>().GetToString(address)) << address.ToString();
    }
}
