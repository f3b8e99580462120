#pragma once

#include "engine/base/TypeId.h"
#include "engine/system/DateTime.h"

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

class Json;

/// Everything that is saved about the player: one record for each feature. A sync replaces the whole profile, so
/// ask for a record again rather than keep it.
///
/// The profile's own records are only declared here; include the ones you use. A feature's record is filed under its
/// type by the feature's registration (see `ProfileParts`) and reached by it: `profile.Part<T>()`.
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
    std::shared_ptr<struct TradingEventState> TradingEventState;
    std::shared_ptr<struct TutorialData> TutorialData;
    std::shared_ptr<struct SentGiftList> SentGifts;
    std::shared_ptr<struct WheelOfFortuneSpin> LastSpin;
    std::shared_ptr<struct PurchaseMultiplierEventData> PurchaseEvent;
    std::shared_ptr<struct CouponEventCache> CouponEventCache;
    std::shared_ptr<struct PurchaseMultiplierSpin> PurchaseMultiplier;
    std::shared_ptr<struct NewsletterData> Newsletter;
    std::shared_ptr<struct NotificationRewardData> NotificationRewardData;
    std::shared_ptr<struct AchievementsCache> AchievementData;
    std::shared_ptr<struct UnclaimedChestCache> UnclaimedChestCache;
    std::shared_ptr<struct NotificationRegistrationData> NotificationRegistrationData;
    std::shared_ptr<struct CollectiblesCache> CollectiblesData;
    std::shared_ptr<struct FriendConnections> FriendConnections;
    std::shared_ptr<struct RevengeCache> RevengeCache;
    std::shared_ptr<struct AdsRepairData> AdsRepairs;
    std::shared_ptr<struct AdData> AdData;
    std::shared_ptr<struct GiftsCache> GiftsCache;
    std::shared_ptr<struct BotData> BotData;
    std::shared_ptr<struct PopupHistory> PopupHistory;
    std::shared_ptr<struct FriendRewardBlacklistData> RewardBlacklistData;
    std::shared_ptr<struct PyramidData> PyramidData;
    std::shared_ptr<struct BuildingEventCache> BuildingEventData;
    std::shared_ptr<struct BoardGameEventCache> BoardGameEventData;
    std::shared_ptr<struct BingoEventCache> BingoEventData;
    std::shared_ptr<struct SupplyCache> SupplyCacheData;
    std::shared_ptr<struct FreeGiftData> FreeGiftData;
    std::shared_ptr<struct PlayerExperienceCache> PlayerExperienceData;
    std::shared_ptr<struct UnclaimedToolboxCache> UnclaimedToolboxCache;
    std::shared_ptr<struct DmCache> DirectMessageCache;
    std::shared_ptr<struct AltPlayerData> AltBuildingData;
    std::shared_ptr<struct SavedSettings> SavedSettings;
    std::shared_ptr<struct PairtileCache> PairtileEventData;

    /// The saved form of the records that the game cannot read yet, by key. They are written back unchanged.
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> RawRecords;

    /// A feature's record, which may be null. A copy of the profile shares its records, as it shares the others.
    template <class T>
    std::shared_ptr<T> Part() const {
        const size_t place = PlaceOf<std::remove_cv_t<T>>();
        return place < _parts.size() ? std::static_pointer_cast<T>(_parts[place]) : nullptr;
    }
    template <class T>
    void SetPart(std::shared_ptr<T> record) {
        const size_t place = PlaceOf<std::remove_cv_t<T>>();
        if (place >= _parts.size())
            _parts.resize(place + 1);
        _parts[place] = std::move(record);
    }

private:
    /// Asked many times a frame: each type of record is given its place at its first use, the same in every profile.
    template <class T>
    static size_t PlaceOf() {
        static const size_t place = _placesGiven.fetch_add(1, std::memory_order_relaxed);
        return place;
    }

    static inline std::atomic<size_t> _placesGiven{0};
    /// By place; null where a type has none.
    std::vector<std::shared_ptr<void>> _parts;
};
