#include "social/friends/badges/BadgeAvatarCache.h"
#include "tests/support/GameTest.h"

namespace {

using BadgeAvatarCacheTest = GameTest;

TEST_F(BadgeAvatarCacheTest, OnlyTheAttackAndRaidSymbolsHaveThemedPicturesAndAMissingBundleLeavesTheOrdinaryOnes) {
    EXPECT_EQ(BadgeAvatarCache::BundleName(12), "avatar_slots_12");
    EXPECT_EQ(BadgeAvatarCache::AssetIdOf("avatar_slots_12"), 12);
    EXPECT_EQ(BadgeAvatarCache::AssetIdOf("avatar_slots_"), std::nullopt);
    EXPECT_EQ(BadgeAvatarCache::AssetIdOf("avatar_slots_1x"), std::nullopt);
    EXPECT_EQ(BadgeAvatarCache::AssetIdOf("puzzles_12"), std::nullopt);

    BadgeAvatarCache& cache = Get<BadgeAvatarCache>();
    SpritePtr sprite;
    // A coin has no themed picture.
    EXPECT_FALSE(cache.GetAvatarSlotItem({.AvatarID = 12, .ReelItemType = 1}, sprite));
    // No bundle of that badge is shipped: the answer is no, now and later.
    EXPECT_FALSE(cache.GetAvatarSlotItem({.AvatarID = 12, .ReelItemType = 0}, sprite));
    Frames(5);
    EXPECT_FALSE(cache.GetAvatarSlotItem({.AvatarID = 12, .ReelItemType = 3, .Blurred = true}, sprite));
    EXPECT_EQ(sprite, nullptr);
}

} // namespace
