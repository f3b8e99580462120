#pragma once

#include "data/profile/GiftRecords.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"

#include <optional>

class AlertController;
class ConfigManifestService;
class CurrencyAdjustmentService;
class DataLoader;
class EventQueue;
class GiftQueue;
class IFriendsAlbum;
class Library;
class PlayerCurrencyService;
class SignalBus;
struct ApplicationPausingSignal;
struct LoadCompletedSignal;

/// What the daily gifts pay and how many go out; set in the project installer.
struct GiftsServiceSettings {
    int GiftSendIntervalMinutes = 1440;
    int SupergiftSendIntervalMinutes = 10080;
    int CoinReward = 250'000;
    int EnergyReward = 1;
    int SuperGiftReward = 2'500'000;
    int CoinsMaxFriends = 5;
    int EnergyMaxFriends = 5;
    int PuzzlesMaxFriends = 5;
    int SuperGiftMaxFriends = 1;
    /// Read by nothing.
    int MaxPuzzleSent = 3;
    int SuperGiftUnlockTickets = 20;
};

/// Records what the player sent, holds the daily limits, and delivers the sends and claims of gifts to the server.
class GiftsService final : public Owner, public IInitializable {
public:
    using Settings = GiftsServiceSettings;

    void Initialize() override;

    /// Records and queues one send.
    void SendGift(GiftType type, const std::string& userId, const std::string& facebookId,
                  std::optional<GiftPiecesList> pieces = std::nullopt);
    /// Queues a claim; the caller names the sender, the type, the pieces of a puzzle and the gift's `ReceivedAt`.
    void ClaimGift(GiftPutRequestInfo info);
    /// What a claimed gift pays: the chapter's share of the coins, or the lives (rolls on the board game).
    struct Payout {
        int64_t Coins = 0;
        int64_t Energy = 0;
        bool Rolls = false;
    };
    /// What a gift of the kind pays; nothing for a puzzle, whose pieces are the gift.
    int AmountOf(GiftType type) const;
    /// Pays a received gift of coins or lives and queues its claim, both in one write, and reports it.
    Payout PayGift(const ReceivedGiftData& gift, GiftType type);
    /// A listed gift's claim, which counts toward the received gifts' achievement whether or not one waits.
    void CountClaim();
    /// Claims a gift that waits: it is consumed and paid; puzzle pieces join the album, with the claim that waits
    /// for the server, in one write, and pay nothing else.
    Payout Claim(ReceivedGiftData& gift, GiftType type);
    bool CanSentGift(GiftType type);
    bool WasGiftSent(GiftType type, std::string_view userId) const;
    /// Until the limits of the kind start again.
    TimeSpan TimeTillNext(bool isSuper) const;
    /// The daily reset.
    void CheckCache(std::shared_ptr<GiftsCache> cache = nullptr);
    /// A claim of this gift waits for the server, or the server has taken it since the received gifts were listed.
    bool IsClaimWaiting(const ReceivedGiftData& gift) const;

    GiftQueue& Sends() { return *_sendQueue; }
    GiftQueue& Claims() { return *_claimQueue; }

private:
    void OnAppPausing(const ApplicationPausingSignal& signal);
    void OnLoadCompleted(const LoadCompletedSignal& signal);
    void OnClaimsDelivered(const std::vector<GiftItem>& claims);
    void GiftSent(GiftsCache& cache, GiftType type, const std::string& userId);
    int LimitOf(GiftType type) const;

    Inject<Library> _library;
    Inject<Settings> _settings;
    Inject<EventQueue> _events;
    Inject<AlertController> _alerts;
    Inject<GiftQueue> _sendQueue;
    Inject<GiftQueue> _claimQueue;
    Inject<SignalBus> _signal;
    Inject<PlayerCurrencyService> _currency;
    Inject<CurrencyAdjustmentService> _adjustment;
    Inject<ConfigManifestService> _configManifest;
    Inject<DataLoader> _dataLoader;
    Inject<IFriendsAlbum> _album;

    /// A claim that the server has taken, while the list of received gifts may still show its gift: until a full
    /// load that began after it has replaced the list.
    struct DeliveredClaim {
        GiftItem Claim;
        bool BeforeLoad = false;
    };
    std::vector<DeliveredClaim> _delivered;
};
