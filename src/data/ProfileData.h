#pragma once

#include "engine/system/DateTime.h"

#include <map>
#include <memory>
#include <string>

class Json;

/// Everything that is saved about the player: one record for each feature. A sync replaces the whole profile, so
/// ask for a record again rather than keep it.
///
/// The records are only declared here; include the ones you use.
struct ProfileData {
    int Version = 0;
    std::string Identifier;
    /// When the profile was last stamped for saving.
    DateTime DataTimestamp;

    std::shared_ptr<struct DeviceInfo> Info;
    std::shared_ptr<struct Upgrades> Upgrades;
    std::shared_ptr<struct Currencies> Currencies;
    std::shared_ptr<struct DailySpinInfo> DailySpins;
    std::shared_ptr<struct GameStats> GameStats;
    std::shared_ptr<struct MeUserData> UserData;
    std::shared_ptr<struct EventStates> States;
    std::shared_ptr<struct TradingEventState> TradingEventState;
    std::shared_ptr<struct TutorialData> TutorialData;
    std::shared_ptr<struct TeamCacheData> TeamCacheData;
    std::shared_ptr<struct SentGiftList> SentGifts;
    std::shared_ptr<struct WheelOfFortuneSpin> LastSpin;
    std::shared_ptr<struct PurchaseMultiplierEventData> PurchaseEvent;
    std::shared_ptr<struct CouponEventCache> CouponEventCache;
    std::shared_ptr<struct PurchaseMultiplierSpin> PurchaseMultiplier;
    std::shared_ptr<struct NewsletterData> Newsletter;
    std::shared_ptr<struct NotificationRewardData> NotificationRewardData;
    std::shared_ptr<struct AchievementsCache> AchievementData;
    std::shared_ptr<struct DailyMissionsCache> DailyMissionsCache;
    std::shared_ptr<struct OfferCache> OfferCache;
    std::shared_ptr<struct UnclaimedChestCache> UnclaimedChestCache;
    std::shared_ptr<struct InviteFriendsRewardData> InviteFriendsRewardData;
    std::shared_ptr<struct NotificationRegistrationData> NotificationRegistrationData;
    std::shared_ptr<struct CollectiblesCache> CollectiblesData;
    std::shared_ptr<struct FriendConnections> FriendConnections;
    std::shared_ptr<struct RevengeCache> RevengeCache;
    std::shared_ptr<struct TournamentCacheData> TournamentCacheData;
    std::shared_ptr<struct TournamentHistoryData> TournamentHistoryData;
    std::shared_ptr<struct OldTournamentData> OldTournamentData;
    std::shared_ptr<struct AdsRepairData> AdsRepairs;
    std::shared_ptr<struct AdData> AdData;
    std::shared_ptr<struct LastSpecialOfferPurchaseData> LastSpecialOfferPurchaseData;
    std::shared_ptr<struct TolCache> TolCache;
    std::shared_ptr<struct GiftsCache> GiftsCache;
    std::shared_ptr<struct BotData> BotData;
    std::shared_ptr<struct PopupHistory> PopupHistory;
    std::shared_ptr<struct FriendRewardBlacklistData> RewardBlacklistData;
    std::shared_ptr<struct SocialEventData> SocialEventData;
    std::shared_ptr<struct PyramidData> PyramidData;
    std::shared_ptr<struct VipCache> VipData;
    std::shared_ptr<struct BuildingEventCache> BuildingEventData;
    std::shared_ptr<struct BoardGameEventCache> BoardGameEventData;
    std::shared_ptr<struct LimitedEventCache> LimitedEventData;
    std::shared_ptr<struct BingoEventCache> BingoEventData;
    std::shared_ptr<struct SupplyCache> SupplyCacheData;
    std::shared_ptr<struct FreeGiftData> FreeGiftData;
    std::shared_ptr<struct PlayerExperienceCache> PlayerExperienceData;
    std::shared_ptr<struct TrophyData> TrophyData;
    std::shared_ptr<struct UnclaimedToolboxCache> UnclaimedToolboxCache;
    std::shared_ptr<struct DmCache> DirectMessageCache;
    std::shared_ptr<struct AltPlayerData> AltBuildingData;
    std::shared_ptr<struct TeamEventCache> TeamEventCache;
    std::shared_ptr<struct IAPData> IAPData;
    std::shared_ptr<struct SavedSettings> SavedSettings;
    std::shared_ptr<struct PairtileCache> PairtileEventData;

    /// The saved form of the records that the game cannot read yet, by key. They are written back unchanged.
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> RawRecords;
};
