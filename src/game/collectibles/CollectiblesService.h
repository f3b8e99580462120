#pragma once

#include "data/kinds/CollectibleRarityType.h"
#include "data/records/SharePuzzleData.h"
#include "engine/di/Inject.h"
#include "engine/system/DateTime.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AlertController;
class AudioController;
class CollectibleDistributionHelper;
class CollectibleMapController;
class CollectiblesDataService;
class CollectiblesDropTable;
class ConfigManifestService;
class CurrencyAdjustmentService;
class CurrencyTweens;
class DataLoader;
class EventQueue;
class FeedShareHandler;
class GiftsService;
class Library;
class PlayerCurrencyService;
class RewardService;
class SignalBus;
class VibrationController;
struct CollectibleData;
struct CollectibleItemInfo;
struct CollectiblesCache;
struct PlayerCurrency;

/// Every change of the player's album: pieces drawn, placed, bought with golden pieces, asked for, sent and taken in,
/// and the reward of a finished map.
class CollectiblesService final {
public:
    /// Draws one piece of the rarity for a chest, and puts it in the album. None when no map offers one.
    const CollectibleItemInfo* GetPiece(CollectibleRarityType type, CollectibleDistributionHelper& helper);
    /// Adds copies (or takes them away, when negative) and answers the copies owned, held and placed.
    int UpdateCache(int id, int piece, int amount);
    /// The map has a state, in `data` or the player's album, and the piece is held and not placed.
    bool CanUsePuzzlePiece(int mapId, int pieceId, const CollectiblesCache* data = nullptr) const;
    /// Places a held piece on its map.
    void UsePuzzlePiece(int mapId, int pieceId, bool goldenPiece, bool sound);
    /// Turns a golden piece into a held copy of the piece; the caller places it.
    void UseGoldenPiece(int collectible, int piece, bool sound);
    bool CanRequestPuzzlePiece(int id, int piece) const;
    /// Asks friends for a piece through a shared link.
    void RequestPuzzlePiece(int id, int piece);
    /// Sends one copy of each entry to a friend as a puzzle gift.
    void SharePuzzles(const std::string& toUser, const std::string& toUserFb,
                      const std::vector<SharePuzzleData>& pieces);
    /// Takes in the pieces of a friend's gift.
    /// `receivedAt` is the gift's, by which the claim is known again.
    void ClaimPuzzles(const std::string& fromUser, const std::string& fromUserFb,
                      const std::vector<SharePuzzleData>& pieces, DateTime receivedAt = {});
    void UseSharedPuzzlePiece(const SharePuzzleData& puzzle);
    /// Every piece is placed and the reward is not collected yet.
    bool ShowFinishedCollectible(int mapId, const CollectiblesCache* cache = nullptr) const;
    /// Pays a finished map's reward, marks it finished and answers its row.
    std::shared_ptr<CollectibleData> CollectRewardInfo(int mapId);
    /// A copy with the coins scaled to the chapter.
    bool TryAdjustReward(const std::vector<PlayerCurrency>& reward, std::vector<PlayerCurrency>& adjustedReward) const;
    void CollectedReward(int mapId);
    /// One more copy of every piece of every map.
    void UnlockAllPuzzlePieces();

private:
    std::shared_ptr<CollectiblesCache> Album() const;

    Inject<Library> _library;
    Inject<CollectiblesDropTable> _dropTable;
    Inject<SignalBus> _signal;
    Inject<FeedShareHandler> _shareHandler;
    Inject<AlertController> _alerts;
    Inject<AudioController> _audio;
    Inject<CollectibleMapController> _mapController;
    Inject<EventQueue> _events;
    Inject<CurrencyTweens> _tweens;
    Inject<CollectiblesDataService> _data;
    Inject<PlayerCurrencyService> _currency;
    Inject<GiftsService> _gifts;
    Inject<VibrationController> _vibration;
    Inject<RewardService> _rewards;
    Inject<CurrencyAdjustmentService> _adjustment;
    Inject<ConfigManifestService> _manifest;
    Inject<DataLoader> _dataLoader;
};
