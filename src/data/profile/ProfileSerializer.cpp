/*
 * Turns ProfileData into its saved JSON and back by walking the registered parts, so neither
 * direction names a record itself. Reading first migrates the JSON, then hands each part the value
 * under its key; writing asks each part for its value in order of place. The registrations below
 * bind the keys to fields of ProfileData, and with them the value a record takes when its key is
 * missing. FindPart looks up the same parts by type.
 */
#include "data/profile/ProfileSerializer.h"

#include "data/GameStats.h"
#include "data/ProfileData.h"
#include "data/SavedSettings.h"
#include "data/pipelines/RecordCodec.h"
#include "data/profile/AchievementsCache.h"
#include "data/profile/AdRecords.h"
#include "data/profile/AltPlayerData.h"
#include "data/profile/BingoEventCache.h"
#include "data/profile/BoardGameEventCache.h"
#include "data/profile/BuildingEventCache.h"
#include "data/profile/CollectiblesCache.h"
#include "data/profile/DailySpinRecords.h"
#include "data/profile/DmRecords.h"
#include "data/profile/FreeGiftData.h"
#include "data/profile/FriendConnection.h"
#include "data/profile/FriendRecords.h"
#include "data/profile/GiftRecords.h"
#include "data/profile/MeUserData.h"
#include "data/profile/NotificationRecords.h"
#include "data/profile/PairtileCache.h"
#include "data/profile/ProfileDataMigrator.h"
#include "data/profile/ProfileParts.h"
#include "data/profile/PromptRecords.h"
#include "data/profile/PurchaseMultiplierSpin.h"
#include "data/profile/PyramidData.h"
#include "data/profile/RevengeCache.h"
#include "data/profile/ShopEventRecords.h"
#include "data/profile/TradingEventState.h"
#include "data/profile/TutorialData.h"
#include "data/profile/UnclaimedChestCache.h"
#include "data/profile/UnclaimedToolboxCache.h"
#include "data/profile/Upgrades.h"
#include "data/profile/WheelOfFortuneSpin.h"

#include <unordered_map>

namespace {

constexpr const char* ProductIdentifier = "scenova";

using P = ProfileData;
using namespace ProfileParts;

} // namespace

// The profile's own records. Each feature registers its own beside its record; the places leave room between.
// clang-format off
REGISTER_PROFILE_PART(20, Record("Collectibles", &P::CollectiblesData, &CollectiblesCache::NewAlbum));
// No initial value: without the key the field stays null, and it is then written as null.
REGISTER_PROFILE_PART(40, Optional("Upgrades", &P::Upgrades));
// The last argument makes the record only when the key is missing or null. A record that was saved
// with some fields absent goes through the codec instead.
REGISTER_PROFILE_PART(60, Record("DailySpin", &P::DailySpins, &DailySpinInfo::NewPlayer));
// With no function given, a missing key yields a default-constructed record.
REGISTER_PROFILE_PART(70, Record("GameStats", &P::GameStats));
REGISTER_PROFILE_PART(80, Record("UserData", &P::UserData, &MeUserData::NewPlayer));
REGISTER_PROFILE_PART(110, Record("EventTrading", &P::TradingEventState));
REGISTER_PROFILE_PART(120, Record("TutorialData", &P::TutorialData));
REGISTER_PROFILE_PART(140, Record("GiftsCache", &P::GiftsCache));
REGISTER_PROFILE_PART(150, Record("ConsumedGifts", &P::SentGifts));
REGISTER_PROFILE_PART(160, Record("LastWofSpin", &P::LastSpin));
REGISTER_PROFILE_PART(170, Record("PurchaseMultiplierEvent", &P::PurchaseEvent));
REGISTER_PROFILE_PART(180, Record("CouponEventCache", &P::CouponEventCache));
// A missing key starts the index at -1, not at the 0 that the field itself defaults to.
REGISTER_PROFILE_PART(190, Record("PurchaseMultiplier", &P::PurchaseMultiplier, &PurchaseMultiplierSpin::NewPlayer));
REGISTER_PROFILE_PART(200, Record("Newsletter", &P::Newsletter));
REGISTER_PROFILE_PART(210, Record("NotificationRewardData", &P::NotificationRewardData));
REGISTER_PROFILE_PART(230, Record("Achievements", &P::AchievementData, &AchievementsCache::NewPlayer));
REGISTER_PROFILE_PART(250, Record("UnclaimedChest", &P::UnclaimedChestCache));
REGISTER_PROFILE_PART(260, Record("UnclaimedToolbox", &P::UnclaimedToolboxCache));
REGISTER_PROFILE_PART(280, Record("NotificationRegistrationData", &P::NotificationRegistrationData));
REGISTER_PROFILE_PART(290, Record("FriendConnections", &P::FriendConnections));
REGISTER_PROFILE_PART(300, Record("RevengeCache", &P::RevengeCache, &RevengeCache::NewPlayer));
REGISTER_PROFILE_PART(340, Record("AdsRepairs", &P::AdsRepairs));
REGISTER_PROFILE_PART(350, Record("AdData", &P::AdData));
REGISTER_PROFILE_PART(370, Record("BotData", &P::BotData));
// The two defaults differ here: a missing key gives mission 0, while a saved record that lacks its
// mission gives mission 1.
REGISTER_PROFILE_PART(390, Record("PyramidQuest", &P::PyramidData, &PyramidData::NewPlayer));
REGISTER_PROFILE_PART(400, Record("RewardBlacklist", &P::RewardBlacklistData));
REGISTER_PROFILE_PART(430, Record("BuildingEventCache", &P::BuildingEventData));
REGISTER_PROFILE_PART(440, Record("BoardGameEventCache", &P::BoardGameEventData));
REGISTER_PROFILE_PART(460, Record("BingoEventCache", &P::BingoEventData, &BingoEventCache::New));
REGISTER_PROFILE_PART(470, Record("SupplyCache", &P::SupplyCacheData));
REGISTER_PROFILE_PART(480, Record("FreeGifts", &P::FreeGiftData));
REGISTER_PROFILE_PART(510, Record("DmCache", &P::DirectMessageCache));
// Still read and saved like the others. Only its type is blanked, so FindPart does not find the
// record by it.
REGISTER_PROFILE_PART(520, NotInLibrary(Record("AltPlayerData", &P::AltBuildingData)));
REGISTER_PROFILE_PART(540, Record("SavedSettings", &P::SavedSettings));
REGISTER_PROFILE_PART(550, Record("Pairtile", &P::PairtileEventData));
// clang-format on

Json ProfileSerializer::Serialize(const ProfileData& profile) {
    // Writes the version that the profile was read with, so one from a newer game, say 15, stays
    // at 15.
    Json json = Json::Object({{ProfileDataMigrator::KeyVersion, profile.Version},
                              {"Identifier", ProductIdentifier},
                              {"SerializedAt", ToJson(profile.DataTimestamp)}});
    // Every part writes its key, even when its value is null.
    for (const ProfilePart& entry : ProfileParts::All())
        json.Set(entry.Key, entry.GetJson(profile));
    return json;
}

// Taken by value because the migration edits the JSON in place.
std::shared_ptr<ProfileData> ProfileSerializer::Deserialize(Json json) {
    if (!json.IsObject())
        throw JsonError("A profile must be an object");
    // Must come before any part reads, since the codecs expect the current shape. "Collectibles",
    // for one, is wrapped in an object with a "Cache" key on the way from version 8 to 9.
    ProfileDataMigrator::Migrate(json);

    auto profile = std::make_shared<ProfileData>();
    // After the migration this is 14 or higher, so the fallback is not reached.
    profile->Version = json[ProfileDataMigrator::KeyVersion].TryInt(-1);
    profile->Identifier = ProductIdentifier;
    ReadJson(json["SerializedAt"], profile->DataTimestamp);
    // Parts whose key is missing are called too, with null, and that is what creates their initial
    // records. A key that no part has registered is not carried into the profile.
    for (const ProfilePart& entry : ProfileParts::All())
        entry.SetFromJson(*profile, json[entry.Key]);
    return profile;
}

const ProfilePart* ProfileSerializer::FindPart(TypeId type) {
    // Built once, at the first call. A part registered later would be missing here, and adding it
    // could also move the registry's vector and leave these pointers dangling.
    static const auto byType = [] {
        std::unordered_map<TypeId, const ProfilePart*> entries;
        for (const ProfilePart& entry : ProfileParts::All())
            entries.emplace(entry.Type, &entry);
        // Of several parts with the same type, emplace keeps the first in order of place. Those
        // blanked by NotInLibrary all share the empty type.
        return entries;
    }();
    const auto found = byType.find(type);
    return found == byType.end() ? nullptr : found->second;
}
