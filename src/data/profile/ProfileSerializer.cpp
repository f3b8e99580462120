#include "data/profile/ProfileSerializer.h"

#include "commerce/offers/LastSpecialOfferPurchaseData.h"
#include "commerce/offers/OfferCache.h"
#include "commerce/purchases/IAPData.h"
#include "commerce/vip/VipRecords.h"
#include "competition/tournament/TournamentData.h"
#include "competition/trophies/TrophyService.h"
#include "data/GameStats.h"
#include "data/ProfileData.h"
#include "data/SavedSettings.h"
#include "data/pipelines/RecordCodec.h"
#include "data/profile/AchievementsCache.h"
#include "data/profile/AdRecords.h"
#include "data/profile/AltPlayerData.h"
#include "data/profile/BingoEventCache.h"
#include "data/profile/BoardGameEventCache.h"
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
#include "data/profile/PromptRecords.h"
#include "data/profile/PurchaseMultiplierSpin.h"
#include "data/profile/ShopEventRecords.h"
#include "data/profile/TutorialData.h"
#include "data/profile/UnclaimedChestCache.h"
#include "data/profile/UnclaimedToolboxCache.h"
#include "data/profile/Upgrades.h"
#include "data/profile/WheelOfFortuneSpin.h"
#include "economy/Currencies.h"
#include "economy/experience/PlayerExperienceData.h"
#include "events/core/EventState.h"
#include "game/engagement/missions/DailyMissionsCache.h"
#include "net/DeviceInfo.h"
#include "shell/history/PopupHistory.h"
#include "social/friends/SocialEventData.h"
#include "social/friends/invites/InviteRecords.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/chest/TeamEventRecords.h"
#include "treeoflife/TolCache.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace {

constexpr const char* ProductIdentifier = "scenova";

/// One key of the saved profile.
struct ProfileDataSubSerializer {
    const char* Key;
    /// What the `Library` serves the record as.
    TypeId Type;
    std::function<AnyRecord(const ProfileData&)> Getter;
    std::function<void(ProfileData&, AnyRecord)> Setter;
    /// Without one, the key's value is carried as it is.
    std::optional<RecordCodec> Codec;
    std::function<AnyRecord()> InitialValueFactory;

    void SetFromJson(ProfileData& profile, const Json& value) const {
        if (!Codec)
            profile.RawRecords[Key] = std::make_shared<Json>(value);
        else if (!value.IsNull())
            Setter(profile, Codec->Read(value));
        else if (InitialValueFactory)
            Setter(profile, InitialValueFactory());
    }

    Json GetJson(const ProfileData& profile) const {
        if (Codec) {
            const AnyRecord record = Getter(profile);
            return record ? Codec->Write(record.get()) : Json();
        }
        const auto raw = profile.RawRecords.find(Key);
        return raw == profile.RawRecords.end() ? Json() : *raw->second;
    }
};

/// A key whose record does not exist yet. Its field stays null.
template <class T>
ProfileDataSubSerializer Raw(const char* key, std::shared_ptr<T> ProfileData::* field) {
    return {key, TypeId::Of<T>(), [field](const ProfileData& profile) -> AnyRecord { return profile.*field; }};
}

/// A record that stays null when its key is missing.
template <class T>
ProfileDataSubSerializer Optional(const char* key, std::shared_ptr<T> ProfileData::* field) {
    ProfileDataSubSerializer entry = Raw(key, field);
    entry.Codec = RecordCodec::Of<T>();
    entry.Setter = [field](ProfileData& profile, AnyRecord record) {
        profile.*field = std::static_pointer_cast<T>(std::move(record));
    };
    return entry;
}

/// A record that is made by `initial` when its key is missing.
template <class T>
ProfileDataSubSerializer Record(const char* key, std::shared_ptr<T> ProfileData::* field, T (*initial)() = nullptr) {
    ProfileDataSubSerializer entry = Optional(key, field);
    entry.InitialValueFactory = [initial]() -> AnyRecord { return std::make_shared<T>(initial ? initial() : T()); };
    return entry;
}

/// A record that its feature reads from the profile directly.
ProfileDataSubSerializer NotInLibrary(ProfileDataSubSerializer entry) {
    entry.Type = {};
    return entry;
}

/// In the order of writing.
const std::vector<ProfileDataSubSerializer>& SubSerializers() {
    using P = ProfileData;
    // clang-format off
    static const std::vector<ProfileDataSubSerializer> entries = {
        Record("TolCache", &P::TolCache, &TolCache::NewPlayer),
        Record("Collectibles", &P::CollectiblesData, &CollectiblesCache::NewAlbum),
        Optional("Info", &P::Info),
        Optional("Upgrades", &P::Upgrades),
        Optional("Currencies", &P::Currencies),
        Record("DailySpin", &P::DailySpins, &DailySpinInfo::NewPlayer),
        Record("GameStats", &P::GameStats),
        Record("UserData", &P::UserData, &MeUserData::NewPlayer),
        Record("EventInfos", &P::States),
        NotInLibrary(Record("TeamEventCache", &P::TeamEventCache)),
        Raw("EventTrading", &P::TradingEventState), // TODO(timedevents)
        Record("TutorialData", &P::TutorialData),
        Record("TeamCacheData", &P::TeamCacheData),
        Record("GiftsCache", &P::GiftsCache),
        Record("ConsumedGifts", &P::SentGifts),
        Record("LastWofSpin", &P::LastSpin),
        Record("PurchaseMultiplierEvent", &P::PurchaseEvent),
        Record("CouponEventCache", &P::CouponEventCache),
        Record("PurchaseMultiplier", &P::PurchaseMultiplier, &PurchaseMultiplierSpin::NewPlayer),
        Record("Newsletter", &P::Newsletter),
        Record("NotificationRewardData", &P::NotificationRewardData),
        Record("InviteFriendsReward", &P::InviteFriendsRewardData),
        Record("Achievements", &P::AchievementData, &AchievementsCache::NewPlayer),
        Record("DailyMissionsCache", &P::DailyMissionsCache),
        Record("UnclaimedChest", &P::UnclaimedChestCache),
        Record("UnclaimedToolbox", &P::UnclaimedToolboxCache),
        Record("TieredOffer", &P::OfferCache),
        Record("NotificationRegistrationData", &P::NotificationRegistrationData),
        Record("FriendConnections", &P::FriendConnections),
        Raw("RevengeCache", &P::RevengeCache), // TODO(attack)
        Record("TournamentCacheData", &P::TournamentCacheData),
        Record("TournamentHistoryData", &P::TournamentHistoryData),
        Record("UnclaimedTournaments", &P::OldTournamentData),
        Record("AdsRepairs", &P::AdsRepairs),
        Record("AdData", &P::AdData),
        Record("LastSpecialOfferPurchase", &P::LastSpecialOfferPurchaseData, &LastSpecialOfferPurchaseData::Initial),
        Record("BotData", &P::BotData),
        Record("PopupFlow", &P::PopupHistory),
        Raw("PyramidQuest", &P::PyramidData), // TODO(timedevents): SpinBetIndex starts at 1
        Record("RewardBlacklist", &P::RewardBlacklistData),
        Record("SocialEvent", &P::SocialEventData, &SocialEventData::NewPlayer),
        Record("VipCache", &P::VipData),
        Raw("BuildingEventCache", &P::BuildingEventData), // TODO(buildingevent)
        Record("BoardGameEventCache", &P::BoardGameEventData),
        Record("LimitedEventCache", &P::LimitedEventData),
        Record("BingoEventCache", &P::BingoEventData),
        Raw("SupplyCache", &P::SupplyCacheData), // TODO(buildingevent)
        Record("FreeGifts", &P::FreeGiftData),
        Record("PlayerExperienceCache", &P::PlayerExperienceData),
        Record("TrophyData", &P::TrophyData),
        Record("DmCache", &P::DirectMessageCache),
        NotInLibrary(Record("AltPlayerData", &P::AltBuildingData)),
        Record("IAPData", &P::IAPData),
        Record("SavedSettings", &P::SavedSettings),
        Record("Pairtile", &P::PairtileEventData),
    };
    // clang-format on
    return entries;
}

} // namespace

Json ProfileSerializer::Serialize(const ProfileData& profile) {
    Json json = Json::Object({{ProfileDataMigrator::KeyVersion, profile.Version},
                              {"Identifier", ProductIdentifier},
                              {"SerializedAt", ToJson(profile.DataTimestamp)}});
    for (const ProfileDataSubSerializer& entry : SubSerializers())
        json.Set(entry.Key, entry.GetJson(profile));
    // Not saved state but a report to the server, so it is written even for a profile that never held one.
    json.Set("Info", ToJson(DeviceInfo()));
    return json;
}

std::shared_ptr<ProfileData> ProfileSerializer::Deserialize(Json json) {
    if (!json.IsObject())
        throw JsonError("A profile must be an object");
    ProfileDataMigrator::Migrate(json);

    auto profile = std::make_shared<ProfileData>();
    profile->Version = json[ProfileDataMigrator::KeyVersion].TryInt(-1);
    profile->Identifier = ProductIdentifier;
    ReadJson(json["SerializedAt"], profile->DataTimestamp);
    for (const ProfileDataSubSerializer& entry : SubSerializers())
        entry.SetFromJson(*profile, json[entry.Key]);
    return profile;
}

std::optional<AnyRecord> ProfileSerializer::GetProfileDataField(const ProfileData& profile, TypeId type) {
    static const auto byType = [] {
        std::unordered_map<TypeId, const ProfileDataSubSerializer*> entries;
        for (const ProfileDataSubSerializer& entry : SubSerializers())
            entries.emplace(entry.Type, &entry);
        return entries;
    }();
    const auto found = byType.find(type);
    return found == byType.end() ? std::nullopt : std::optional(found->second->Getter(profile));
}
