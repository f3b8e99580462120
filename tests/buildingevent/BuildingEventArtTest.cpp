/*
 * Follows a building's art from storage to the screen. The event's loaders turn a key into storage
 * addresses of a given quality, ask the object loader beneath them, and hand each answer to a
 * listener or a view. The tests request a key, run frames until the answers are in, and then count
 * references at both levels, because a picture that is taken must be given back exactly once. The
 * last test needs no running game and fixes the text and the hash of the keys.
 */
#include "assets/game/KilnObjectLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "events/buildingevent/art/BuildingEventArtLoaders.h"
#include "events/buildingevent/views/BuildingEventViews.h"
#include "tests/assets/AssetFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Writes down the quality of each answer in order, with None for a failure, so that a test can
// tell low then high from high alone. Last is overwritten by a failed answer too.
struct QualityRecorder : Owner, ISpriteListener<BuildingEventBuildingAsset, BuildingEventBuildingVisual> {
    void OnRetrieved(const BuildingEventBuildingAsset& value, const BuildingEventBuildingVisual&,
                     CacheResult result) override {
        Qualities.push_back(result.Success ? value.Quality : AssetQuality::None);
        Last = value;
    }

    std::vector<AssetQuality> Qualities;
    BuildingEventBuildingAsset Last;
};

/// The shipped art: rough pictures in the game, sharp ones on the content host.
class BuildingEventArtTest : public AssetFixture {
protected:
    void SetUp() override { StartWithContent(); }

    BuildingEventBuildingLoader& Buildings() { return Get<BuildingEventBuildingLoader>(); }
    KilnObjectLoader& Objects() { return Get<KilnObjectLoader>(); }

    // The text of this address is also the name under which the object loader's references are
    // looked up.
    static ObjectStorageAddress Address(const BuildingEventBuildingVisual& key, AssetQuality quality) {
        return ObjectStorageAddress::BuildingEventBuilding({key, quality});
    }

    const BuildingEventBuildingVisual Farm{1, 1, 1, 0};
};

TEST_F(BuildingEventArtTest, ABuildingComesRoughThenSharpAndGivesTheRoughOneBack) {
    // Both are asserted first, because the order low, high proves something only while the sharp
    // picture still has to be fetched and the rough one is already local.
    ASSERT_FALSE(Objects().IsLocalOrFetched(Address(Farm, AssetQuality::High)));
    ASSERT_TRUE(Objects().IsLocalOrFetched(Address(Farm, AssetQuality::Low)));
    QualityRecorder first;
    EXPECT_TRUE(Buildings().RequestAsync(Farm, QueuePriority::Medium, &first));
    ASSERT_TRUE(RunUntil([&] { return first.Qualities.size() >= 2; }));
    EXPECT_THAT(first.Qualities, ElementsAre(AssetQuality::Low, AssetQuality::High));
    EXPECT_NE(first.Last.Sprite, nullptr);
    // Leaves time for the rough picture's reference to be given back after the sharp one has
    // arrived.
    Frames(2);
    EXPECT_EQ(References(Objects(), Address(Farm, AssetQuality::Low).ToString()), 0);
    EXPECT_EQ(References(Objects(), Address(Farm, AssetQuality::High).ToString()), 1);

    // A second listener is answered from what the first was given, at once.
    QualityRecorder second;
    Buildings().RequestAsync(Farm, QueuePriority::Medium, &second);
    EXPECT_THAT(second.Qualities, ElementsAre(AssetQuality::High));
    // Still 1 with two listeners: the building loader holds one reference to the object and shares
    // it between them.
    EXPECT_EQ(References(Objects(), Address(Farm, AssetQuality::High).ToString()), 1);
    Buildings().Unload(Farm, &first);
    Buildings().Unload(Farm, &second);
}

TEST_F(BuildingEventArtTest, ASharpPictureAtHandComesAtOnceAndTheRoughOneIsNeverAsked) {
    // Loads the sharp object straight through the lower loader and keeps it held, so that it is at
    // hand when the building loader looks for it.
    Recorder<KilnObjects, ObjectStorageAddress> holder;
    Objects().RequestAsync(Address(Farm, AssetQuality::High), QueuePriority::High, &holder);
    ASSERT_TRUE(RunUntil([&] { return !holder.Results.empty(); }));

    QualityRecorder listener;
    Buildings().RequestAsync(Farm, QueuePriority::Medium, &listener);
    EXPECT_THAT(listener.Qualities, ElementsAre(AssetQuality::High)) << "inside the request";
    // Gives a late rough answer the chance to show up; the list must not grow.
    Frames(5);
    EXPECT_THAT(listener.Qualities, ElementsAre(AssetQuality::High));
    EXPECT_FALSE(Objects().IsLoaderCreated(Address(Farm, AssetQuality::Low)));
}

TEST_F(BuildingEventArtTest, TheInfoPicturesMoveFromRoughToSharpAndSuppliesComeSharpAlone) {
    Recorder<BuildingInfoAsset, BuildingEventBuildingVisual> info;
    Get<BuildingEventBuildingInfoLoader>().RequestAsync(Farm, QueuePriority::Medium, &info);
    ASSERT_TRUE(RunUntil([&] { return info.Results.size() >= 2; }));
    EXPECT_THAT(info.Results, ElementsAre(true, true));
    EXPECT_NE(info.Last.Sprite, nullptr);
    // The recorder notes success but not quality, so the sharp address is looked up below to show
    // what the second answer was.
    EXPECT_TRUE(Objects().IsLoaded(ObjectStorageAddress::BuildingEventInfoBuilding({Farm, AssetQuality::High})));

    Recorder<BuildingSupplyAsset, BuildingEventSupply> supply;
    Get<BuildingEventSupplyLoader>().RequestAsync({3, 1}, QueuePriority::Medium, &supply);
    ASSERT_TRUE(RunUntil([&] { return !supply.Results.empty(); }));
    Frames(5);
    EXPECT_THAT(supply.Results, ElementsAre(true));
    EXPECT_EQ(supply.Last.Supply, (BuildingEventSupply{3, 1}));
    EXPECT_TRUE(Objects().IsLoaderCreated(ObjectStorageAddress::BuildingEventSupply({3, 1})));
    EXPECT_FALSE(Objects().IsLoaderCreated({ObjectStorageType::BuildingEventSupply, 3, 0, 0, 0, 1}));
}

TEST_F(BuildingEventArtTest, APictureViewAsksOnceForAKeyAndGivesBackTheOneItNoLongerShows) {
    SceneObject& root = Build(R"(<Image view="BuildingEventBuildingIconView"/>)");
    auto& view = root.RequireComponent<BuildingEventBuildingIconView>();
    const BuildingEventBuildingVisual silo{1, 2, 0, 0};
    // The second, equal state must not take another reference, since the one change of key further
    // down has to bring the count back to 0.
    view.SetState({Farm});
    view.SetState({Farm});
    EXPECT_EQ(References(Buildings(), Farm.ToString()), 1) << "the same key is asked for once";
    // No frame has run since the farm was asked for, so its load is still open when the key
    // changes.
    view.SetState({silo});
    EXPECT_EQ(References(Buildings(), Farm.ToString()), 0) << "given back while it was still loading";
    ASSERT_TRUE(RunUntil([&] { return Buildings().IsLoadedAndSuccess(silo).has_value(); }));
    Frames(5);
    const auto& image = root.RequireComponent<Image>();
    EXPECT_EQ(image.GetSprite(), Buildings().IsLoadedAndSuccess(silo)->Sprite);
    EXPECT_TRUE(image.IsEnabled());

    // A late answer for the farm is neither shown nor given back a second time.
    const int64_t farmReferences = References(Buildings(), Farm.ToString());
    // Plays the loader's part by hand: an answer for the farm reaches a view that now shows the
    // silo. The view has to compare keys, or it would draw the wrong building and return a
    // reference that it no longer has.
    view.OnRetrieved({Farm, AssetQuality::High, std::make_shared<Sprite>()}, Farm, CacheResult::GetSuccess());
    EXPECT_EQ(References(Buildings(), Farm.ToString()), farmReferences);
    EXPECT_EQ(image.GetSprite(), Buildings().IsLoadedAndSuccess(silo)->Sprite);

    // Hiding also clears PreviousAsset, so a later hide or change of key finds nothing to return
    // twice.
    root.SetActive(false);
    EXPECT_EQ(References(Buildings(), silo.ToString()), 0) << "a hidden view holds nothing";
    EXPECT_EQ(view.PreviousAsset(), std::nullopt);
}

TEST(BuildingEventArtKeys, TheKeysReadAndHashAsTheirFields) {
    const BuildingEventBackgroundQuality background{{3, 1}, AssetQuality::Low};
    EXPECT_EQ(background.ToString(), "BuildingEventBackground. Level: 3 Theme: 1 Quality: Low");
    // Each step multiplies by 397 and mixes in the next field: 3 * 397 = 1191 and 1191 ^ 1 = 1190.
    // The quality follows in the same way: 1190 * 397 = 472430, and 472430 ^ 2 = 472428.
    EXPECT_EQ(background.Address.GetHashCode(), (3 * 397) ^ 1);
    EXPECT_EQ(background.GetHashCode(), (((3 * 397) ^ 1) * 397) ^ 2);
    const BuildingEventBuildingVisual building{1, 2, 3, 4};
    EXPECT_EQ(building.ToString(), "BuildingEventBuilding Location: 1 Building: 2 Level: 3 Theme: 4");
    EXPECT_EQ(building.GetHashCode(), (((((1 * 397) ^ 2) * 397) ^ 3) * 397) ^ 4);
    // The way into a storage address and back must keep all four fields.
    EXPECT_EQ(ObjectStorageAddress::BuildingEventBuilding({building, AssetQuality::High}).ToBuilding().Building,
              building);
}

} // namespace
