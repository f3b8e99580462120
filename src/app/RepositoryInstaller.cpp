/*
 * Fills the container with the game's data: read-only tables, files kept on the device, data named
 * by the server, and the player's profile. InstallBindings puts one RepositoryBinder around the
 * container and hands it to four functions, one for each kind of source. Most entries are a single
 * line that ties a record type to a path or name, so a new table is a new line in the right group.
 * The asset manifests take a detour: their folder is read from the loading profile while binding,
 * through GetAssetManifestPath. The profile box is created here and shared by the container and
 * the binder.
 */
#include "app/RepositoryInstaller.h"

#include "assets/game/AssetLoadingProfile.h"
#include "assets/game/AssetManifests.h"
#include "assets/game/UnitPosition.h"
#include "assets/game/VillageIconManifest.h"
#include "commerce/multiplier/PurchaseMultiplierResult.h"
#include "commerce/offers/SpecialOfferData.h"
#include "commerce/offers/art/SpecialOfferBgLoader.h"
#include "commerce/purchases/IAPData.h"
#include "commerce/shop/ShopCommerceData.h"
#include "commerce/trade/TradeData.h"
#include "commerce/vip/VipRecords.h"
#include "competition/achievements/AchievementsData.h"
#include "competition/achievements/NotificationPopupCache.h"
#include "competition/realtime/RealtimeTournamentData.h"
#include "competition/tournament/TournamentData.h"
#include "data/DefaultSaveValues.h"
#include "data/LocalCache.h"
#include "data/RepositoryBinder.h"
#include "data/configs/ConfigManifest.h"
#include "data/configs/DynamicConfig.h"
#include "data/configs/OverrideData.h"
#include "data/configs/PyramidMissionConfig.h"
#include "data/profile/AdRecords.h"
#include "data/profile/DailySpinRecords.h"
#include "data/profile/DmRecords.h"
#include "data/profile/FriendRecords.h"
#include "data/profile/GiftRecords.h"
#include "data/profile/PromptRecords.h"
#include "data/profile/WheelOfFortuneSpin.h"
#include "data/records/CollectibleData.h"
#include "data/records/MapConstData.h"
#include "data/records/StoreProduct.h"
#include "data/records/Victim.h"
#include "data/records/VillageConstData.h"
#include "data/records/VillageNewsData.h"
#include "economy/CurrencyConversionEntry.h"
#include "economy/ReturningRewardsHolder.h"
#include "economy/RewardData.h"
#include "economy/ServerUpdates.h"
#include "economy/experience/PlayerExperienceData.h"
#include "events/buildingevent/BuildingEventRecords.h"
#include "events/core/EventData.h"
#include "events/core/EventStageData.h"
#include "events/frenzy/FrenzyConditionData.h"
#include "events/frenzy/FrenzyItemData.h"
#include "events/info/BuildEventData.h"
#include "events/other/TravelEventData.h"
#include "game/altbuilding/config/AltChapterConfig.h"
#include "game/altbuilding/config/AltTaskConfig.h"
#include "game/altbuilding/fame/FameData.h"
#include "game/altbuilding/services/AltDecorTagIconService.h"
#include "game/altbuilding/story/StoryCharacterVisuals.h"
#include "game/altbuilding/story/StoryData.h"
#include "game/attack/AttackRecords.h"
#include "game/attack/RaidRecords.h"
#include "game/attack/RaidTables.h"
#include "game/boardgame/BoardGameRecords.h"
#include "game/collectibles/chests/Chest.h"
#include "game/collectibles/loaders/PuzzleLoaders.h"
#include "game/engagement/DailyMissionsData.h"
#include "game/match/records/LevelTables.h"
#include "game/match/records/PairtileRewardsData.h"
#include "game/playroom/BoardGameIncome.h"
#include "game/spinner/SpinListData.h"
#include "game/spinner/TokenWheelData.h"
#include "game/spinner/generation/IconFestSpin.h"
#include "game/spinner/generation/SpinRewardConstData.h"
#include "game/spinner/reels/ReelCurveDealer.h"
#include "game/spinner/reels/SpinnerAnimationData.h"
#include "game/spinner/tokenwheel/TokenRewardData.h"
#include "game/tutorial/TutorialRows.h"
#include "game/tutorial/scripted/TutorialStatusCache.h"
#include "game/village/loading/VillageLoaders.h"
#include "net/attribution/AttributionTables.h"
#include "social/friends/invites/InviteRecords.h"
#include "social/friends/rename/NameChangeService.h"
#include "social/teams/chest/TeamEventRecords.h"
#include "social/teams/tournament/TeamTournamentData.h"
#include "tools/support/FAQData.h"
#include "treeoflife/DeliveryReward.h"
#include "treeoflife/TolGoodsFieldData.h"
#include "treeoflife/exchange/TolGoldExchangeData.h"
#include "treeoflife/orders/TolGoodsOrdersData.h"
#include "treeoflife/trade/TolExchangeOrderData.h"
#include "treeoflife/trade/TolTradeGoodsData.h"

namespace {

// The binding of the loading profile and GetAssetManifestPath both take the path from here, so
// they cannot drift apart to different files. Starting from a std::string makes + join text even
// if the constant is a plain character pointer, which could not be added to a literal.
KilnPath GetManifestSettings() {
    return KilnPath::Resources(std::string("sprite_manifest/") + AssetLoadingProfile::PRODUCTION);
}

// One line for each table, however long.
// clang-format off

void BindLocalReadOnly(RepositoryBinder& bind) {
    using enum TableFormat;
    // Each use runs GetAssetManifestPath anew, so the profile is read and parsed once for each
    // manifest line, eight times in this function. The lambda holds the binder by reference and
    // must not be kept longer than the binder lives.
    const auto manifest = [&](const char* file) { return RepositoryInstaller::GetAssetManifestPath(bind, file); };

    // The manifest lines below do not go through this binding. GetAssetManifestPath reads the same
    // file for itself, so it needs no resolved record.
    bind.Record<AssetLoadingProfile>(GetManifestSettings());
    bind.Record<ConfigManifest>("AB_Tests/ConfigManifest");
    // The name given to Replaceable is separate from the path, even where the two are spelt alike.
    // If the file moves, only the first string has to change.
    bind.Record<DefaultSaveValues>("default_save_values").Replaceable("default_save_values");
    // The paths carry no extension, so the format cannot be told from them. Csv, JsonList or
    // EngineJson must match what the file really holds, and changing a file's format means
    // changing this argument too.
    bind.List<AdRewardConstData>(Csv, "AdRewards");
    bind.List<StoreProduct>(Csv, "iap_products");
    bind.List<CurrencyConversionEntry>(Csv, "currency_conversion_rates").Replaceable("currency_conversion_rates");
    bind.Values(&ShopCommerceData::Target, "shop_data").Replaceable("shop_data");
    bind.List<AdRepairConstData>(Csv, "AdRepair");
    bind.List<SonderConstData>(Csv, "SonderData");
    bind.List<Attribution::TestDevice>(Csv, "TestDevices");
    // Here path and replacement name differ: the table comes from InitialSpins but is replaceable
    // as spin_list. Search for both names when tracing where its rows come from.
    bind.List<SpinListData>(JsonList, "InitialSpins").Replaceable("spin_list");
    bind.Values(&RewardData::Target, "rewards");
    // The only table here that is also marked Injectable, with its own record type as the
    // argument. Keep that call when editing the line, as no other line makes up for it.
    bind.List<VillageConstData>(JsonList, "UpgradeCosts").Replaceable("village_const_data").Injectable<VillageConstData>();
    bind.List<MapConstData>(Csv, "VillageInfo");
    // Keyed takes a pointer to a member, which names the record type and the key field at once.
    // That is why these lines need no template argument, and why renaming the field breaks the
    // build here rather than at run time.
    bind.Keyed(&UnitPosition::UnitID, JsonList, "VillageUnitPositions");
    bind.List<DailySpinRewards>(Csv, "DailySpinRewards");
    bind.List<DailySpinNoSeenRewards>(Csv, "DailySpinNotSeen");
    bind.List<DailySpinSequence>(Csv, "DailySpinSequence");
    bind.List<SpinRewardConstData>(Csv, "SpinRewards");
    bind.List<WheelOfFortuneResult>(Csv, "WofResults");
    bind.List<PurchaseMultiplierResult>(Csv, "PMResults");
    bind.List<TokenRewardData>(Csv, "TokenRewards");
    bind.List<DeliveryRewardData>(Csv, "GoodsDeliveryRewards");
    bind.List<TolExchangeOrderData>(Csv, "ExchangeOrdersData");
    bind.List<TolGoodsFieldData>(Csv, "GoodsFieldWeightData");
    bind.List<FAQData>(Csv, "FAQKeys");
    bind.List<ChestCoinStoreData>(Csv, "ChestCoinStoreRewards");
    bind.List<PelicanPostConditionData>(Csv, "PelicanPostSpinData");
    bind.List<PelicanPostItemData>(Csv, "PelicanPostItemData");
    bind.List<AirplanesEventConditionData>(Csv, "AirplanesEventSpinData");
    bind.List<AirplanesEventItemData>(Csv, "AirplanesEventItemData");
    bind.List<AirBalloonsConditionData>(Csv, "AirBalloonsSpinData");
    bind.List<AirBalloonsItemData>(Csv, "AirBalloonsItemData");
    bind.List<AchievementsData>(JsonList, "Achievements");
    bind.List<DailyMissionsData>(JsonList, "DailyMissions");
    bind.List<OverrideData>(JsonList, "OverrideData");
    bind.List<ChestData>(JsonList, "ChestData");
    bind.List<IconFestSpin>(Csv, "icon_fest_spinlist");
    bind.List<CollectibleData>(JsonList, "CollectibleData");
    bind.List<TolGoodsOrdersData>(Csv, "TolGoodsOrders");
    bind.List<TolGoldExchangeData>(Csv, "TreeOfLifeGoldExchange");
    bind.List<TolTradeGoodsData>(Csv, "TreeOfLifeTradeGoods");
    bind.List<TolTradeGoodsDataMultiplier>(Csv, "TreeOfLifeTradeGoodsCoefficient");
    bind.Keyed(&EventStageData::Type, EngineJson, "event_stage_data");
    bind.List<PyramidMissionConfig>(EngineJson, "Pyramid/pyramid_missions");
    bind.List<BuildEventData>(Csv, "BuildEventRewards");
    bind.List<TolTradeRewardsData>(Csv, "TolTradeRewards");
    // If the profile gives a Resources base of "Sheets/", this binds
    // "Sheets/android/static_units". With a base of another type it binds
    // "Sheets/android/static_units.csv". Pass the name with its extension and let the helper
    // decide.
    bind.Keyed(&StaticVillageUnitImageManifest::Asset, Csv, manifest("static_units.csv"));
    bind.Keyed(&ObjectStorageManifest::Storage, Csv, manifest("uos.csv"));
    // This path is written out in full and does not pass through the manifest lambda, so it stays
    // the same when the profile names another base folder.
    bind.List<ResourceBundleAddressUrl>(Csv, "sprite_manifest/android/universal");
    bind.Keyed(&VillageUnitAnimationManifest::Level, Csv, manifest("dynamic_units.csv"));
    bind.Keyed(&SpecialOfferAssetManifest::Number, Csv, manifest("offers.csv"));
    bind.Keyed(&IconAssetManifest::Asset, Csv, manifest("icons.csv"));
    bind.Keyed(&BackgroundManifest::Asset, Csv, manifest("backgrounds.csv"));
    bind.Keyed(&VillageIconManifest::Level, Csv, manifest("village_icons.csv"));
    bind.Keyed(&PuzzleSheetManifest::Level, Csv, manifest("puzzles.csv"));
    bind.List<AttackRewardData>(Csv, "AttackRewards");
    bind.List<LocalAttackLoot>(Csv, "LocalAttackLoot");
    bind.List<RaidLootCaps>(Csv, "RaidLootCaps");
    bind.List<SuperInviteRewardData>(Csv, "SuperInviteRewards");
    bind.List<VipExperienceData>(Csv, "VipExperienceData");
    bind.List<SupplyData>(Csv, "SupplyData");
    bind.List<SupplyDistributionData>(Csv, "SupplyDistributionData");
    bind.List<RealtimeTournamentTierData>(Csv, "RealtimeTournamentTierData");
    bind.List<TradeData>(Csv, "TradeData");
    bind.List<PlayerExperienceData>(Csv, "PlayerExperienceData");
    bind.List<BuildingEventLocationData>(Csv, "BuildingEventLocations");
    bind.List<BuildingEventBuildingData>(Csv, "BuildingEventBuildings");
    // File and type names are one step apart here: the Tasks file fills AltLocationConfig, while
    // AltTaskConfig on the next line comes from Subtasks. Go by the record type when looking for a
    // column.
    bind.Keyed(&AltLocationConfig::Address, Csv, "AltBuilding/Tasks");
    bind.Keyed(&AltTaskConfig::Address, Csv, "AltBuilding/Subtasks");
    bind.List<AltTaskBonusRewardData>(JsonList, "AltBuilding/AltTaskBonusRewards").Replaceable("AltTaskBonusRewards");
    bind.Keyed(&AltTaskDecorZoomIn::Address, JsonList, "DecorZoomIn");
    bind.Keyed(&AltChapterConfig::ChapterId, Csv, "AltBuilding/Chapters");
    // DialogEntry is bound twice, from Story by Address and from CustomStory by Key. A field added
    // to the record therefore concerns both files.
    bind.Keyed(&DialogEntry::Address, JsonList, "AltBuilding/Story");
    bind.Keyed(&DialogEntry::Key, JsonList, "AltBuilding/CustomStory");
    bind.Keyed(&SceneEntry::Key, JsonList, "AltBuilding/SceneStory");
    bind.Keyed(&AltDecorTagIconConfig::Tag, Csv, "AltBuilding/DecorTagIcons");
    bind.Keyed(&ChapterCharacterConfig::ChapterCharacterAddress, Csv, "AltBuilding/ChapterCharacters");
    bind.List<RandomPlayerData>(Csv, "RandomPlayers");
    bind.List<FameData>(Csv, "AltBuilding/FameData");
    bind.Keyed(&TutorialLinear::Name, JsonList, "AltBuilding/AltTutorialLinear").Replaceable("AltTutorialLinear");
    bind.Keyed(&TutorialConditional::Name, JsonList, "AltBuilding/AltTutorialConditional").Replaceable("AltTutorialConditional");
    bind.Keyed(&StoryCharacterData::CharId, Csv, "AltBuilding/StoryCharacterData");
    bind.Record<StoryCharacterSettings>("AltBuilding/StoryCharacterSettings");
    bind.List<TeamEventRewardData>(JsonList, "TeamEventRewards");
    bind.List<TokenWheelData>(JsonList, "TokenWheelData");
    bind.Record<ReelAnimationContainer>("Spinner/ReelAnimations");
    bind.Record<SpinnerAnimationData>("Spinner/SpinnerAnimations");
    bind.Keyed(&RaidCharacterPositions::Chapter, JsonList, "AltBuilding/RaidCharacterPositions");
    bind.List<TravelEventData>(JsonList, "AltBuilding/TravelEventDefaultAddOn");
    // For the tables in subfolders the replacement name leaves the folder out:
    // BoardGame/BoardGameSpins is replaceable as BoardGameSpins. Two such tables with the same
    // file name in different folders would end up with the same replacement name.
    bind.Keyed(&BoardGameSpinData::Info, Csv, "BoardGame/BoardGameSpins").Replaceable("BoardGameSpins");
    bind.Keyed(&BoardProgressData::Level, JsonList, "BoardGame/BoardLevelRequirements").Replaceable("BoardLevelRequirements");
    bind.List<TieredRewardData>(JsonList, "TieredTravelEventData");
    bind.List<ItemCoinPackCoeffData>(Csv, "BoardGame/ItemCoinPackCoeffs");
    bind.List<BoardGameCardData>(Csv, "BoardGame/BoardGameCardData").Replaceable("BoardGameCardData");
    bind.List<BoardGamePackData>(Csv, "BoardGame/BoardGamePackData");
    bind.List<BoardGameCardStoryData>(JsonList, "BoardGame/BoardGameCardStoryData");
    // The layouts are read one at a time, by LayoutTable.
    bind.List<PairtileCardRelationshipData>(Csv, "Pairtile/PairtileCardRelationships");
    // This table and the three after it are all keyed by LevelId, so what belongs to one level is
    // spread over four files. The ids are not compared with each other here; a new level has to be
    // added to each file that should know it.
    bind.Keyed(&PairtileLevelData::LevelId, EngineJson, "Pairtile/PairtileLevelData");
    bind.Keyed(&PairtileRewardsData::LevelId, EngineJson, "Pairtile/PairtileRewards");
    bind.Keyed(&PairtileSpecialsData::LevelId, EngineJson, "Pairtile/PairtileSpecialsData");
    bind.Keyed(&MatchLevelDiffData::LevelId, EngineJson, "Pairtile/MatchLevelDifficulty");
}

// The file name is all that ties a type to its stored data here. With another name the binding
// points to another file, and what was saved under the old name is no longer found through it.
void BindLocalReadWrite(RepositoryBinder& bind) {
    bind.LocalFile<PurchaseDetailsCache>("PurchaseDetailsCache.json");
    // Three entries in this function pass a second argument taken from their own type; the others
    // give only the file name.
    bind.LocalFile<LocalCache>("LocalSettings.json", LocalCache::Initial);
    bind.LocalFile<ReturningRewardsCache>("ReturningRewards.json");
    bind.LocalFile<TutorialStatusCache>("TutorialStatus.json", TutorialStatusCache::Empty);
    bind.LocalFile<TournamentUsers>("Tournaments.json");
    bind.LocalFile<RealtimeTournamentUsers>("RealtimeTournaments.json");
    bind.LocalFile<RateUsData>("RateUsData.json");
    bind.LocalFile<ConfigWrapper::ConfigData>("ConfigData.json");
    bind.LocalFile<ConfigWrapper::TournamentConfigs>("TournamentConfig.json");
    bind.LocalFile<FameLeaderboardData>("FameLeaderboardData.json");
    bind.LocalFile<RealtimeTournamentConfigs>("RealtimeTournamentConfig.json");
    bind.LocalFile<TeamTournamentConfig>("TeamTournamentsConfig.json");
    bind.LocalFile<NameChangeData>("NameChangeData.json");
    bind.LocalFile<NotificationPopupCache>("NotificationsPopupCache.json", &NotificationPopupCache::Initial);
}

void BindRemoteReadOnly(RepositoryBinder& bind) {
    bind.ServerList<VillageNewsData>("VillageNews");
    // Victim is the one server record that brings its own factory for an initial value.
    bind.ServerRecord<Victim>("Victims", &Victim::InitialValueFactory);
    bind.ServerList<EventData>("SpecialEvents");
    bind.ServerList<SpecialOfferData>("SpecialOffers");
    bind.ServerList<ReceivedGiftData>("ReceivedFbGifts");
    bind.ServerRecord<ServerUpdates>("DataEdits");
    bind.ServerList<TournamentInfo>("TournamentInfos");
    // Not to be confused with the local RealtimeTournaments.json, which holds
    // RealtimeTournamentUsers. The names match, but source and record type differ.
    bind.ServerList<RealtimeTournamentInfo>("RealtimeTournaments");
    // The nullptr is passed on purpose where other records leave the argument out. Check the
    // default in ServerRecord before dropping it.
    bind.ServerRecord<FriendList>("FriendLists", nullptr);
    bind.ServerRecord<DynamicConfig>("DynamicConfig");
    bind.ServerRecord<DmHistory>("DmRooms");
}

// clang-format on

void BindRemoteReadWrite(Container& container, RepositoryBinder& bind) {
    // One box is made and both bindings below get a pointer to it. With a box for each, a profile
    // written through one would not be seen through the other.
    const auto profile = std::make_shared<Box<ProfileData>>();
    container.BindInstance(profile);
    // BindEntry is given the type by hand as ProfileData, not as the Box that wraps it, so the
    // binder files the box under the type of its content.
    bind.BindEntry(TypeId::Of<ProfileData>(), profile);
}

} // namespace

// The binder is a local and is gone when this function returns, so nothing bound on the way may
// keep a reference to it.
void RepositoryInstaller::InstallBindings(Container& container) {
    RepositoryBinder bind(container);
    BindLocalReadOnly(bind);
    BindLocalReadWrite(bind);
    BindRemoteReadOnly(bind);
    BindRemoteReadWrite(container, bind);
}

KilnPath RepositoryInstaller::GetAssetManifestPath(const RepositoryBinder& bind, std::string_view fileName) {
    // Nothing is cached: a later call reads the profile again and follows whatever the file says
    // by then.
    const auto text = bind.Locate(GetManifestSettings()).Read();
    // If the profile cannot be read, the caller gets the empty path and no error. The manifest
    // tables are then bound to that empty path.
    if (!text)
        return KilnPath::Empty();
    // Kept by value, since the parsed profile is a temporary that is gone after this statement.
    const KilnPath base = FromJson<AssetLoadingProfile>(Json::Parse(*text)).AssetManifestBasePath;
    // Resources paths are written without an extension, so the part from the last dot on is cut:
    // "icons.csv" becomes "icons" and "a.b.csv" becomes "a.b". A name without a dot stays whole,
    // because rfind then gives npos and substr takes everything.
    if (base.Type == ResourceType::Resources)
        fileName = fileName.substr(0, fileName.rfind('.'));
    // No separator is put between base and folder, so the base path must end with a slash:
    // "Sheets/" gives "Sheets/android/icons", while "Sheets" would give "Sheetsandroid/icons". The
    // type of the base is passed on unchanged.
    return {base.Type, base.Path + "android/" + std::string(fileName)};
}
