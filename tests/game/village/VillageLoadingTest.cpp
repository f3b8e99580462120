/*
 * Checks how village art is found and held, along with a save check and the layout of a unit's
 * parts. Pictures are looked up by village, unit and step, read from an animation bundle or sorted
 * by quality. The holder keeps what the player's village needs: Setup fills it, then signals
 * refresh it from the shared village record, so the record must be changed before a signal is
 * fired.
 */
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/profile/Upgrades.h"
#include "data/saving/SaveValidations.h"
#include "data/settings/GameSettingsSettings.h"
#include "engine/di/SignalBus.h"
#include "game/village/VillageValidations.h"
#include "game/village/loading/VillageAssetReferenceHolder.h"
#include "game/village/unit/UnitSpriteData.h"
#include "shell/signals/VillageSignals.h"
#include "tests/support/GameTest.h"

#include <set>

namespace {

TEST(VillageUnitDynamicImageTest, AMissingStepFallsBackToTheHighestStepOfThatUnit) {
    VillageUnitDynamicImage image;
    // Step 2 is left out, and unit 0 has the very step 4 that is asked of unit 1: the fallback
    // must give unit 1's step 3, not another unit's picture. Unit 3 has no entry at all, so Get
    // returns false.
    for (const int upgrade : {0, 1, 3})
        image.Paths[{2, 1, upgrade}] = {{2, 1, upgrade}, "unit1_" + std::to_string(upgrade)};
    image.Paths[{2, 0, 4}] = {{2, 0, 4}, "unit0_4"};
    VillageAnimatedAssetAddress address;
    ASSERT_TRUE(image.Get({2, 1, 4}, address));
    EXPECT_EQ(address.Path, "unit1_3");
    ASSERT_TRUE(image.Get({2, 1, 1}, address));
    EXPECT_EQ(address.Path, "unit1_1");
    EXPECT_FALSE(image.Get({2, 3, 0}, address));
}

TEST(VillageUnitDynamicImageTest, AnAnimationBundleNamesItsUnitsByTheNumberedUpgradeTexts) {
    const std::vector<BundleAsset> assets{
        {.Type = AssetKind::Template,
         .Name = "upgradeData2",
         .Picture = {},
         .Members = {},
         .Text = R"({"unit0": {"blueprint": "Mill"}, "unit3": {"blueprint": "Well"}, "unit4": {"blueprint": ""}})"},
        {.Type = AssetKind::Template,
         .Name = "upgradeDataX",
         .Picture = {},
         .Members = {},
         .Text = R"({"unit0": {"blueprint": "Nope"}})"},
    };
    // The number at the end of the asset's name becomes the step and the one in each key the unit,
    // while the village comes from the argument. upgradeDataX ends in no number, so its text is
    // passed over and Mill keeps unit 0.
    const VillageUnitDynamicImage image = DynamicVillageUnitLoader::ReadBundle(assets, 6);
    EXPECT_EQ(image.VillageLevel, 6);
    ASSERT_EQ(image.Paths.size(), 2u);
    EXPECT_EQ(image.Paths.at({6, 0, 2}).Path, "Mill");
    EXPECT_EQ(image.Paths.at({6, 3, 2}).Path, "Well");
}

TEST(VillageUnitResourceTest, OnlyAKnownQualityMakesAStillPicture) {
    VillageUnitResource resource;
    EXPECT_TRUE(VillageUnitResource::GetStatic({.Asset = {{0, 0, 0}, AssetQuality::High}, .Sprite = {}}, resource));
    EXPECT_EQ(resource.Type, VillageUnitType::StaticHq);
    EXPECT_TRUE(VillageUnitResource::GetStatic({.Asset = {{0, 0, 0}, AssetQuality::Low}, .Sprite = {}}, resource));
    EXPECT_EQ(resource.Type, VillageUnitType::StaticLq);
    EXPECT_FALSE(VillageUnitResource::GetStatic({.Asset = {{0, 0, 0}, AssetQuality::None}, .Sprite = {}}, resource));
}

TEST(VillageSaveTest, AVillageWithMoreUnitsThanTheStoredOneIsNoDecrease) {
    ProfileData old;
    old.Upgrades = std::make_shared<Upgrades>(Upgrades{.VillageLevel = 3, .Units = {{.Level = 2}, {.Level = 1}}});
    ProfileData now;
    // Only the two units found in both saves are compared, so the extra ones raise nothing, not
    // even the one at level 0.
    now.Upgrades = std::make_shared<Upgrades>(
        Upgrades{.VillageLevel = 3, .Units = {{.Level = 2}, {.Level = 1}, {.Level = 0}, {.Level = 4}}});
    std::vector<ValidationError> errors;
    UpgradeDecreasingSameVillageValidation().Validate(old, now, errors);
    EXPECT_TRUE(errors.empty());
    // One level down on a shared unit is one error, whose text gives the old level and then the
    // new.
    now.Upgrades->Units[1].Level = 0;
    UpgradeDecreasingSameVillageValidation().Validate(old, now, errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Error, "WAS_1_NOW_0");
}

TEST(UnitSpriteDataTest, ThePartsOfAStepAreLaidOutFromTheUnitsOwnPlace) {
    UnitSpriteData unit{.Upgrades = {{}}};
    // The damaged unit takes over this place and size, while the target has its own size of 100 by
    // 100 and keeps the place in the hierarchy.
    unit.Upgrades[0].Position = {.Position = {40, 50}, .Size = {300, 200}, .Pivot = {.5f, 0}, .PositionInHierarchy = 3};
    unit.UpdateMe();
    const UpgradeSpriteData& step = unit.Upgrades[0];
    EXPECT_EQ(step.DamagedUnitPosition.Position, (Vec2{40, 50}));
    EXPECT_EQ(step.DamagedUnitPosition.Size, (Vec2{300, 200}));
    EXPECT_EQ(step.TargetPosition.Size, (Vec2{100, 100}));
    EXPECT_EQ(step.TargetPosition.PositionInHierarchy, 3);
    EXPECT_EQ(step.FixButtonPosition.Position, (Vec2{0, -91}));
    EXPECT_EQ(step.FixButtonPosition.Size, (Vec2{210, 106}));
    EXPECT_EQ(step.SmokePosition.Scale, (Vec3{}));
}

class VillageAssetReferenceHolderTest : public GameTest {
protected:
    VillageAssetReferenceHolder& Holder() const { return Get<VillageAssetReferenceHolder>(); }
    std::set<int> Icons() const { return {Holder().PreviousVillageIcons.begin(), Holder().PreviousVillageIcons.end()}; }
};

TEST_F(VillageAssetReferenceHolderTest, TheHolderKeepsTheNearbyVillagesAndMovesWithTheVillage) {
    std::vector<std::string> missing;
    EXPECT_FALSE(Holder().GetNotLoaded(missing));
    EXPECT_TRUE(missing.empty());

    Get<GameSettingsSettings>().LevelCount = 10;
    Upgrades& village = *Get<Library>().Get<Upgrades>();
    village = {.VillageLevel = 0, .Units = {{.Level = 0}, {.Level = 3}}};
    Holder().Setup(village);
    // Only the villages with an icon in the manifest are held; the two below the first have none.
    EXPECT_EQ(Icons(), (std::set<int>{0, 1, 2}));
    // Unit 0 is not built and holds no picture; unit 1 at level 3 holds step 2.
    ASSERT_EQ(Holder().PreviousUnits.size(), 1u);
    EXPECT_EQ(Holder().PreviousUnits.begin()->ID, (VillageUnitID{0, 1, 2}));
    EXPECT_EQ(Holder().PreviousBackgrounds.size(), 2u);

    village.VillageLevel = 3;
    village.Units = {{.Level = 1}};
    // An upgrade refreshes the units but not the icons, although the village number has changed
    // too. The icons wait for VillageDoneSignal, which moves them to the villages around 3 and
    // lets go of village 0.
    Get<SignalBus>().Fire(UnitUpgradedSignal{0, 1});
    EXPECT_EQ(Icons(), (std::set<int>{0, 1, 2}));
    ASSERT_EQ(Holder().PreviousUnits.size(), 1u);
    EXPECT_EQ(Holder().PreviousUnits.begin()->ID, (VillageUnitID{3, 0, 0}));

    Get<SignalBus>().Fire(VillageDoneSignal{});
    EXPECT_EQ(Icons(), (std::set<int>{1, 2, 3, 4}));
    EXPECT_TRUE(Holder().PreviousBackgrounds.contains({3, BackgroundPosition::Top}));
    EXPECT_FALSE(Holder().PreviousBackgrounds.contains({0, BackgroundPosition::Top}));
}

} // namespace
