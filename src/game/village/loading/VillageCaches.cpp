// The village's caches: the kinds of asset that they serve, and their turns in the sweep of unused assets.
#include "assets/core/ResourceRefcountService.h"
#include "assets/game/AnonymousResourceLoader.h"
#include "game/village/loading/UnitedLoaders.h"
#include "game/village/loading/VillageLoaders.h"

REGISTER_SWEPT_CACHE(StaticVillageUnitLoader, 10);
REGISTER_SWEPT_CACHE(BackgroundLoader, 20);
REGISTER_SWEPT_CACHE(DynamicVillageUnitLoader, 30);
REGISTER_SWEPT_CACHE(VillageIconLoader, 40);
REGISTER_SWEPT_CACHE(UnitedBackgroundLoader, 80);

REGISTER_ASSET_TYPE_CACHE(AssetType::DynamicUnit, DynamicVillageUnitLoader);
REGISTER_ASSET_TYPE_CACHE(AssetType::StaticUnit, StaticVillageUnitLoader);
REGISTER_ASSET_TYPE_CACHE(AssetType::Background, BackgroundLoader);
REGISTER_ASSET_TYPE_CACHE(AssetType::VillageIcon, VillageIconLoader);
